// Small helpers the whole game shares: random numbers and Unix time from the world's services,
// lenient parsing of remote configuration texts, MD5 names for downloaded files, file helpers,
// loading a local picture into an image, and the list of installed apps.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/services/clock.h"

namespace hexfit {

class Image;

class Utils {
 public:
  // The origin of Unix time.
  static constexpr DateTime startTime{1970, 1, 1, 0, 0, 0, 4};

  // Uniform in 0 … max − 1; 0 when max is not positive.
  static int GetRandomInt(int max);
  // Whole seconds since startTime, UTC. 64 bits, so it does not wrap in 2038.
  static int64_t GetUnixTime();
  // `text` as a decimal integer (surrounding blanks and a sign allowed), else `defVal`; a
  // number beyond the int range is not one.
  static int ParserInt(std::string_view text, int defVal);
  // Nothing for an empty text, else the parts between commas, empty parts included.
  static std::optional<std::vector<std::string>> SplitStr(std::string_view str);
  // 32 lowercase hex digits of the MD5 of the text's bytes.
  static std::string Md5Sum(std::string_view strToEncrypt);

  // Each returns whether it worked; failures are logged.
  static bool CreateFolder(const std::string& path);
  // Replaces the file as a whole, creating its folder (the path up to its last "/") first.
  static bool CreateFile(const std::string& filePath, std::span<const uint8_t> content);
  static bool isFileExists(const std::string& path);

  // Loads the picture at a local path or "file:///" address into `uiImage`'s sprite, a frame
  // later. The image is left as it was when the file cannot be read, and untouched when it is
  // gone by then. Start it on a behaviour: owner.StartRoutine(Utils::SetTexture(&image, path)).
  static Routine SetTexture(Image* uiImage, std::string textureLocalUrl);

  // Whether the last GetAllPackages listed `packageName`.
  static bool IsPackageInstalled(const std::string& packageName);
  // Lists the installed apps again through the Android bridge; empty where there is none.
  static const std::vector<std::string>& GetAllPackages();
  static const std::vector<std::string>& allInstalledPackages();

  // The file path a SetTexture address names.
  static std::string LocalPathOf(const std::string& textureLocalUrl);
};

}  // namespace hexfit
