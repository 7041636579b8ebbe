/*
 * Turns the argument list into Options in one pass from left to right, each option with a value
 * taking it from the places after its name. The first bad argument ends the pass, and the result
 * then carries the error beside whatever options were read before it, so a caller must look at the
 * error first. Values are checked here as far as they can be before a run starts: numbers and
 * their ranges, the script file, the screenshot's path. An option given twice keeps its last
 * value.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include "platform/script/script_file.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// The whole text must be the number: "12x" stops before the x and fails, as do a leading space or
// plus sign, a value too large for T, and a minus sign when T is unsigned.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

// A screenshot is written at the end of a run; refuse a path we could not write at the start,
// before any time is spent.
bool Writable(const std::string& file) {
  std::filesystem::path p(file);
  // With an error code these queries report a failure as false instead of throwing.
  std::error_code ec;
  if (std::filesystem::is_directory(p, ec)) return false;
  std::filesystem::path dir = p.parent_path();
  // A bare name such as shot.png has no parent path; it goes in the current folder.
  if (dir.empty()) dir = ".";
  if (!std::filesystem::is_directory(dir, ec)) return false;
  // An existing file needs write permission itself; a new one needs it on the folder.
  if (std::filesystem::exists(p, ec)) return access(p.c_str(), W_OK) == 0;
  return access(dir.c_str(), W_OK) == 0;
}

// An argument echoed in an error, quoted; a newline or other control character in it would break
// the one line that the error must be.
std::string Quoted(const std::string& argument) {
  return "'" + OneLine(argument) + "'";
}

}  // namespace

const char* UsageText() {
  return "usage: hexfit [--data-dir DIR] [--headless] [--script FILE] [--seed N]\n"
         "              [--clock \"Y-M-D h:m:s\"] [--screenshot FILE] [--window-scale F]\n"
         "              [--level normal|rotate|daily CHAPTER LEVEL] [--test-card] [--demo]\n"
         "              [--frames N] [--editor] [--device FILE] [--promo-server URL]\n"
         "              [--help]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  auto fail = [&](const std::string& why) {
    r.error = why;
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own step then goes past it. The next argument is taken
    // whatever it looks like, even if it starts with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--test-card") {
      o.testCard = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--editor") {
      o.editor = true;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (a == "--script") {
      if (!value(v)) return fail("--script needs a file");
      if (std::string problem = ScriptFileProblem(v); !problem.empty()) return fail(problem);
      o.script = v;
    } else if (a == "--seed") {
      uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
      o.seed = seed;
    } else if (a == "--clock") {
      if (!value(v)) return fail("--clock needs \"Y-M-D h:m:s\"");
      o.clock = ParseDateTime(v);
      if (!o.clock) return fail("--clock: not a date and time: " + Quoted(v));
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file");
      if (!Writable(v)) return fail("cannot write screenshot to " + Quoted(v));
      o.screenshot = v;
    } else if (a == "--window-scale") {
      float f = 0;
      // from_chars also reads "nan", which would pass both range comparisons, hence the finiteness
      // test. Zero is out of range because windowScale keeps it for fitting the desktop.
      if (!value(v) || !ParseNumber(v, f) || !std::isfinite(f) || f < 0.1f || f > 8) {
        return fail("--window-scale needs a number from 0.1 to 8");
      }
      o.windowScale = f;
    } else if (a == "--frames") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number");
      o.frames = n;
    } else if (a == "--device") {
      if (!value(v) || v.empty()) return fail("--device needs a profile file");
      o.device = v;
    } else if (a == "--promo-server") {
      // Whether it is an address at all is for the cross-promotion to say, at start.
      if (!value(v) || v.empty()) return fail("--promo-server needs an http:// or https:// address");
      o.promoServer = v;
    } else if (a == "--level") {
      // All three values must be there before any is read: with --level at place 0, the last is at
      // place 3, so at least four arguments are needed.
      if (i + 3 >= args.size()) return fail("--level needs MODE CHAPTER LEVEL");
      LevelChoice c;
      c.mode = args[++i];
      if (c.mode != "normal" && c.mode != "rotate" && c.mode != "daily") {
        return fail("--level: mode must be normal, rotate or daily");
      }
      if (!ParseNumber(args[++i], c.chapter) || c.chapter < 1) return fail("--level: bad chapter");
      if (!ParseNumber(args[++i], c.level) || c.level < 1) return fail("--level: bad level");
      o.level = c;
    } else {
      return fail("unknown argument " + Quoted(a));
    }
  }
  // Both say where the game starts.
  if (o.editor && o.level) return fail("--editor and --level cannot be combined");
  return r;
}

}  // namespace hexfit
