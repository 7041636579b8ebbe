// The command line:
//   hexfit [--data-dir DIR] [--headless] [--script FILE] [--seed N] [--clock "Y-M-D h:m:s"]
//          [--screenshot FILE] [--window-scale F] [--level MODE CHAPTER LEVEL] [--test-card]
//          [--demo] [--frames N] [--editor] [--device FILE] [--promo-server URL] [--help]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/clock.h"

namespace hexfit {

struct LevelChoice {
  std::string mode;  // normal, rotate or daily
  int chapter = 0;
  int level = 0;
};

struct Options {
  std::string dataDir;
  bool headless = false;
  std::string script;
  std::optional<uint64_t> seed;
  std::optional<DateTime> clock;
  std::string screenshot;
  float windowScale = 0;  // 0: fit the desktop
  std::optional<LevelChoice> level;
  bool testCard = false;
  bool demo = false;    // the runtime's demonstration scene instead of the game
  int frames = -1;      // headless frames without a script; -1: a short default
  bool editor = false;  // start on the level editor
  std::string device;   // a simulated Android device's profile; empty: the desktop
  // The cross-promotion's configuration server; empty: the device profile's, if any.
  std::string promoServer;
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // one line; empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace hexfit
