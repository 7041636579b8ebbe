// The command line: arguments one a line (or NUL-separated, so that an argument may hold a line
// break). The promises: a command line is refused with one line that escapes what it echoes, or
// every option it gives is inside its range.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz/fuzz_support.h"
#include "platform/script/script_file.h"

namespace hexfit {
namespace {

using fuzz::Require;

std::vector<std::string> Arguments(const std::string& text) {
  const char separator = text.find('\0') == std::string::npos ? '\n' : '\0';
  std::vector<std::string> args;
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t end = text.find(separator, begin);
    if (end == std::string::npos) end = text.size();
    args.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return args;
}

bool HasControlCharacters(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace
}  // namespace hexfit

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hexfit;
  ParseResult parsed =
      ParseCommandLine(Arguments(std::string(reinterpret_cast<const char*>(data), size)));
  if (!parsed.error.empty()) {
    Require(!HasControlCharacters(parsed.error), "an error echoes a control character");
    return 0;
  }
  const Options& o = parsed.options;
  Require(o.windowScale == 0 || (o.windowScale >= 0.1f && o.windowScale <= 8), "window scale");
  Require(o.frames >= -1, "frames");
  if (o.level) {
    Require(o.level->mode == "normal" || o.level->mode == "rotate" || o.level->mode == "daily",
            "level mode");
    Require(o.level->chapter >= 1 && o.level->level >= 1, "level numbers");
  }
  if (!o.script.empty()) Require(ScriptFileProblem(o.script).empty(), "an unusable script taken");
  return 0;
}
