/*
 * Gathers small helpers that mostly forward to the current Context's services or to the file and
 * picture functions. Two things are kept between calls, both in a UtilsState held by a Context:
 * the list of installed packages and the sprites loaded so far. GetAllPackages fills that list and
 * IsPackageInstalled only searches it, so the listing has to come first. SetTexture is a coroutine
 * that turns its address into a path, waits a frame, loads the picture and then hands the image a
 * sprite owned by the state.
 */
#include "foundation/utils.h"

#include <charconv>
#include <memory>

#include "platform/engine/context.h"
#include "platform/engine/graphic.h"
#include "platform/engine/resources.h"
#include "platform/services/android_bridge.h"
#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/md5.h"
#include "platform/services/picture.h"
#include "platform/services/random.h"

namespace hexfit {
namespace {

constexpr std::string_view kFilePrefix = "file:///";

struct UtilsState {
  std::vector<std::string> allInstalledPackages;
  // Images hold plain sprite pointers, and copies of an image share them, so a loaded sprite
  // lives as long as the world.
  std::vector<std::unique_ptr<Sprite>> loadedSprites;
};

UtilsState& State() {
  return Context::Current().Global<UtilsState>();
}

// A fixed set of characters, so neither the locale nor a negative char value matters as it would
// with isspace.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

int Utils::GetRandomInt(int max) {
  return Context::Current().random().Range(0, max);
}

int64_t Utils::GetUnixTime() {
  return Context::Current().clock().UnixSeconds();
}

int Utils::ParserInt(std::string_view text, int defVal) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but not a plus.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "12a" parses as 12 but stops at the "a", so defVal is
  // returned, while " +12 " has been trimmed to "12" and passes.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return defVal;
  return value;
}

std::optional<std::vector<std::string>> Utils::SplitStr(std::string_view str) {
  if (str.empty()) return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    // "a,,b" gives "a", "" and "b". For "a," the last search starts at the text's end, finds
    // nothing and adds an empty part.
    size_t comma = str.find(',', start);
    if (comma == std::string_view::npos) {
      parts.emplace_back(str.substr(start));
      return parts;
    }
    parts.emplace_back(str.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) {
  return Md5Hex(strToEncrypt);
}

bool Utils::CreateFolder(const std::string& path) {
  if (path.empty()) return true;  // the current folder
  // The qualifier is needed: a bare CreateFolder would find this member first and call itself
  // forever.
  return hexfit::CreateFolder(path);
}

bool Utils::CreateFile(const std::string& filePath, std::span<const uint8_t> content) {
  LogInfo("CreateFile file path = " + filePath);
  // A bare file name has no "/": its folder is the current one.
  size_t slash = filePath.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : filePath.substr(0, slash);
  LogInfo("CreateFile folder = " + folder);
  if (!CreateFolder(folder)) return false;
  return WriteFileReplacing(filePath, content);
}

bool Utils::isFileExists(const std::string& path) {
  return FileExists(path);
}

std::string Utils::LocalPathOf(const std::string& textureLocalUrl) {
  size_t at = textureLocalUrl.find(kFilePrefix);
  if (at == std::string::npos) return textureLocalUrl;
  // "file:///home/…" names /home/…; "file:////home/…" (a path prefixed as it was) too.
  std::string path = textureLocalUrl.substr(at + kFilePrefix.size());
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  return path;
}

// The address is taken by value so that the coroutine keeps its own copy across the wait.
Routine Utils::SetTexture(Image* uiImage, std::string textureLocalUrl) {
  if (!uiImage) co_return;
  Context& ctx = uiImage->context();
  // Taken before the wait, since afterwards the raw pointer alone can't tell whether the image
  // still exists.
  const Live<Image> image(uiImage);
  std::string url = textureLocalUrl.find(kFilePrefix) == std::string::npos
                        ? std::string(kFilePrefix) + textureLocalUrl
                        : textureLocalUrl;
  std::string path = LocalPathOf(url);
  // A fetch is never done in the frame that asks for it; callers are written for that.
  co_await NextFrame();
  std::optional<Picture> picture = LoadPicture(path);
  if (!picture || picture->width <= 0 || picture->height <= 0) {
    LogWarning("SetTexture: could not load " + url);
    co_return;
  }
  LogInfo("SetTexture: loaded " + url);
  if (!image) co_return;  // the image went while we waited
  auto sprite = std::make_unique<Sprite>();
  sprite->name = path.substr(path.rfind('/') + 1);
  sprite->width = picture->width;
  sprite->height = picture->height;
  sprite->texture = Texture::Make(picture->width, picture->height, std::move(picture->rgba));
  // Set before the move below, which leaves `sprite` null. The Sprite itself stays at the same
  // address, even when the vector grows.
  uiImage->sprite = sprite.get();
  // Uses the image's own context rather than State(), so the sprite is kept by the world its image
  // belongs to.
  ctx.Global<UtilsState>().loadedSprites.push_back(std::move(sprite));
}

bool Utils::IsPackageInstalled(const std::string& packageName) {
  for (const std::string& name : State().allInstalledPackages) {
    if (name == packageName) return true;
  }
  return false;
}

// The returned reference is to the shared list, so the next call replaces what an earlier caller
// still holds.
const std::vector<std::string>& Utils::GetAllPackages() {
  UtilsState& state = State();
  state.allInstalledPackages = Context::Current().bridge().InstalledPackages();
  return state.allInstalledPackages;
}

const std::vector<std::string>& Utils::allInstalledPackages() {
  return State().allInstalledPackages;
}

}  // namespace hexfit
