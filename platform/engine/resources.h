// Resources by path: text files of the shipped content ("Level/1_3_5" is
// <content>/Level/1_3_5.txt), sprites by name from image sets, and templates ("Prefabs/UIBlock")
// that layout code registers and game code instantiates.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/services/audio.h"

namespace hexfit {

class GameObject;
class Context;

// Pixels in memory, straight alpha RGBA, top row first. Renderers upload it once, keyed by id.
struct Texture {
  uint64_t id = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  static std::shared_ptr<Texture> Make(int w, int h, std::vector<uint8_t> rgba);
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  int width = 0;
  int height = 0;
  // Nine-slice insets in pixels (left, top, right, bottom); zero means stretch as a whole.
  int sliceLeft = 0, sliceTop = 0, sliceRight = 0, sliceBottom = 0;
  bool sliced() const { return sliceLeft || sliceTop || sliceRight || sliceBottom; }
};

class Resources {
 public:
  Resources();

  std::filesystem::path contentRoot;
  // The text at `path` (relative, no ".."), tried as given and with ".txt".
  std::optional<std::string> LoadText(const std::string& path) const;

  void AddImageSet(const std::string& set, std::vector<Sprite> sprites);
  // First sprite of that exact name in the set, or nullptr.
  const Sprite* FindSprite(const std::string& set, const std::string& name) const;
  const std::vector<Sprite>* LoadAll(const std::string& set) const;

  void AddSound(SoundClip clip);
  // The clip of that name, or nullptr.
  const SoundClip* FindSound(const std::string& name) const;
  const std::map<std::string, SoundClip>& sounds() const { return sounds_; }

  using TemplateBuilder = std::function<GameObject&(GameObject& parent)>;
  void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  bool HasTemplate(const std::string& path) const;
  // Builds the template under `parent` inside a build scope (hooks run once it is complete);
  // nullptr and an error line when the path is unknown.
  GameObject* Instantiate(Context& context, const std::string& path, GameObject& parent) const;

 private:
  std::map<std::string, std::vector<Sprite>> imageSets_;
  std::map<std::string, TemplateBuilder> templates_;
  std::map<std::string, SoundClip> sounds_;
};

}  // namespace hexfit
