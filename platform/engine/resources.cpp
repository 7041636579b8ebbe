/*
 * Holds sprites, sounds and templates under string keys and reads text from the content folder.
 * Lookups answer a miss with nullptr, or nullopt for text. Sprite pointers lead into the stored
 * lists, so adding to a set can invalidate those handed out earlier from it.
 */
#include "platform/engine/resources.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/engine/context.h"
#include "platform/services/log.h"

namespace hexfit {

std::shared_ptr<Texture> Texture::Make(int w, int h, std::vector<uint8_t> rgba) {
  // Ids start at 1, and the atomic counter keeps them distinct when textures are made on several
  // threads.
  static std::atomic<uint64_t> nextId{0};
  auto t = std::make_shared<Texture>();
  t->id = ++nextId;
  t->width = w;
  t->height = h;
  t->rgba = std::move(rgba);
  return t;
}

Resources::Resources() : contentRoot(HEXFIT_CONTENT_DIR) {}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  std::filesystem::path rel(path);
  // Resource paths are names inside the content folder, never a way out of it.
  if (path.empty() || rel.is_absolute()) {
    LogError("resource path refused: '" + path + "'");
    return std::nullopt;
  }
  for (const auto& part : rel) {
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside.
    if (part == "..") {
      LogError("resource path refused: '" + path + "'");
      return std::nullopt;
    }
  }
  // The name with ".txt" added wins, so "levels/1" tries levels/1.txt before levels/1.
  for (const std::filesystem::path& candidate :
       {contentRoot / (path + ".txt"), contentRoot / rel}) {
    // With an error code the check does not throw on a filesystem error; the candidate is skipped
    // instead.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    std::ifstream in(candidate, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, which differs from nullopt.
    if (!in.bad()) return text.str();
  }
  return std::nullopt;
}

void Resources::AddImageSet(const std::string& set, std::vector<Sprite> sprites) {
  // A second call for the same set extends it; if names repeat, FindSprite finds the earlier
  // sprite.
  auto& list = imageSets_[set];
  for (auto& s : sprites) list.push_back(std::move(s));
}

const Sprite* Resources::FindSprite(const std::string& set, const std::string& name) const {
  auto it = imageSets_.find(set);
  if (it == imageSets_.end()) return nullptr;
  for (const Sprite& s : it->second) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const std::vector<Sprite>* Resources::LoadAll(const std::string& set) const {
  auto it = imageSets_.find(set);
  return it == imageSets_.end() ? nullptr : &it->second;
}

void Resources::AddSound(SoundClip clip) {
  std::string name = clip.name;
  // A clip with a name already in use replaces the old one.
  sounds_[name] = std::move(clip);
}

const SoundClip* Resources::FindSound(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  templates_[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) const {
  return templates_.count(path) > 0;
}

GameObject* Resources::Instantiate(Context& context, const std::string& path,
                                   GameObject& parent) const {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    // Returning before BeginBuild keeps the begin and end calls paired.
    LogError("no template at '" + path + "'");
    return nullptr;
  }
  context.BeginBuild();
  GameObject& made = it->second(parent);
  context.EndBuild();
  return &made;
}

}  // namespace hexfit
