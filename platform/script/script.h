// The script language of scripted runs: one command a line, '#' starts a comment.
//
//   wait SECONDS | frames N | tap PATH | tap X Y | drag X1 Y1 X2 Y2 SECONDS
//   drag X1 Y1 X2 Y2 SECONDS hold | release   (the finger stays down at the end until `release`,
//                                               so what a drag shows can be looked at)
//   key back|enter|backspace | type TEXT   (TEXT goes to the text field that has the cursor)
//   wait-for PATH [SECONDS]   (until the object is shown; fails after SECONDS, default 10)
//   wait-for-text PATH TEXT   (until the object shows TEXT; fails after 10 seconds of frames and
//                              of real time)
//   solve | expect PATH | expect-hidden PATH | expect-text PATH TEXT
//   clock "Y-M-D h:m:s" | pause | resume | screenshot FILE | quit
//   prepare WHAT ARGS...   (the game's own set-up of stored progress, e.g. "prepare stars 30")
// With a simulated device (--device FILE):
//   device param NAME TEXT | device install PKG | device remove PKG | device debugger
//   expect-call CLASS.METHOD [ARG...]      (recorded at least once, with these leading args)
//   expect-calls N CLASS.METHOD [ARG...]   (recorded exactly N times)
//   (an ARG with blanks in double quotes, C escapes read: "Long time no see"; * matches any)
//
// Coordinates are layout units with the origin at the top-left. PATH names objects separated by
// "/", each at any depth below the previous one. TEXT is the rest of the line with C escapes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace hexfit {

class Context;

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;  // for expect-text the last one is the whole TEXT
  std::string source;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // empty when the whole script is well formed
};

ScriptParse ParseScript(const std::string& text);
// Reads C escapes: \n \t \" \\ ; anything else is kept as written.
std::string Unescape(const std::string& text);

class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed };

  ScriptRunner(Context& context, std::vector<ScriptCommand> commands);

  // Called before every frame: feeds input and checks expectations. Commands that take no
  // time run back to back; tap, drag, wait and frames hold the script for their frames.
  Status Tick();
  const std::string& failure() const { return failure_; }
  Status status() const { return status_; }

  // The game registers how it solves the level being played; without it `solve` fails.
  // Solving takes frames: `solver` starts it and answers the step that the runner then calls
  // before every frame (it feeds that frame's input) until it says Done or Failed; an empty
  // step means it could not start, with the reason in `error`.
  enum class SolveStatus { Running, Done, Failed };
  using SolveStep = std::function<SolveStatus(std::string& error)>;
  std::function<SolveStep(Context&, std::string& error)> solver;
  // The game registers how it sets up stored progress for a script (`prepare WHAT ARGS...`);
  // false, with the reason in `error`, fails the script line.
  std::function<bool(Context&, const std::vector<std::string>& args, std::string& error)> prepare;
  // The game registers its simulated device's commands (`device WHAT ARGS...`); false, with
  // the reason in `error`, fails the line. For `device param NAME TEXT` the args are "param",
  // NAME and the TEXT with its escapes read.
  std::function<bool(Context&, const std::vector<std::string>& args, std::string& error)> device;
  // How many calls named CLASS.METHOD the simulated device recorded with these leading
  // arguments (`expect-call`, `expect-calls`).
  std::function<int64_t(Context&, const std::string& call, const std::vector<std::string>& args)>
      countCalls;
  // Renders the current frame to a PNG.
  std::function<bool(const std::filesystem::path&)> screenshot;

  // Screen point (origin bottom-left) of a layout point (origin top-left).
  static Vec2 LayoutToScreen(Vec2 layout, const Context& context);

 private:
  bool Run(const ScriptCommand& c);  // false: failed
  // The handlers of Run's table, one a verb (or a pair of verbs that differ in one check).
  bool RunWait(const ScriptCommand& c);
  bool RunFrames(const ScriptCommand& c);
  bool RunTap(const ScriptCommand& c);
  bool RunDrag(const ScriptCommand& c);
  bool RunRelease(const ScriptCommand& c);
  bool RunKey(const ScriptCommand& c);
  bool RunType(const ScriptCommand& c);
  bool RunSolve(const ScriptCommand& c);
  bool RunWaitFor(const ScriptCommand& c);
  bool RunWaitForText(const ScriptCommand& c);
  bool RunPrepare(const ScriptCommand& c);
  bool RunDevice(const ScriptCommand& c);
  bool RunExpectCalls(const ScriptCommand& c);
  bool RunExpectShown(const ScriptCommand& c);
  bool RunExpectText(const ScriptCommand& c);
  bool RunClock(const ScriptCommand& c);
  bool RunPause(const ScriptCommand& c);
  bool RunScreenshot(const ScriptCommand& c);
  bool RunQuit(const ScriptCommand& c);
  bool FailFingerHeld(const ScriptCommand& c);
  bool Fail(const ScriptCommand& c, const std::string& why);
  bool Shown(const std::string& path) const;
  bool HasText(const ScriptCommand& c) const;
  std::string TextNow(const ScriptCommand& c) const;
  static constexpr float kWaitForTextSeconds = 10;

  Context& context_;
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  // Frame counts are wide: `wait 40000000` is more frames than an int holds.
  int64_t holdFrames_ = 0;
  // A drag in progress: the pointer moves one step a frame.
  struct Drag {
    Vec2 from, to;
    int64_t frames = 0, done = 0;
    bool hold = false;
  };
  std::optional<Drag> drag_;
  // A `wait-for` in progress: its line and the frames it may still wait.
  struct WaitFor {
    size_t command = 0;
    int64_t framesLeft = 0;
    std::chrono::steady_clock::time_point until{};  // real time too
  };
  std::optional<WaitFor> waitFor_;
  // A `solve` in progress and the line it came from.
  SolveStep solving_;
  size_t solveCommand_ = 0;
  bool releasePending_ = false;
  Vec2 releaseAt_;
  // A held drag has ended with the finger down here.
  bool held_ = false;
  Vec2 heldAt_;
  Status status_ = Status::Running;
  std::string failure_;
};

}  // namespace hexfit
