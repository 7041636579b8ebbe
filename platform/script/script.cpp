/*
 * Turns script text into checked commands and plays them against a running context. ParseScript
 * gives up at the first bad line, so nothing needs to run before the whole text is known to be
 * well formed. Tick first serves what an earlier command left in progress (a solve, a wait, a
 * drag, a lift of the finger, held frames) and only then runs new commands, back to back, until
 * one of them needs frames. Handlers ask for those frames by setting the members that Tick looks
 * at, and report errors through Fail, which ends the run.
 */
#include "platform/script/script.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>

#include "platform/engine/context.h"
#include "platform/engine/graphic.h"
#include "platform/engine/render_geometry.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// '\r' counts as blank because getline leaves it at the end of lines written with CR LF.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The whole word has to be a number: for "1.5s" parsing stops before the "s", so p is not the end
// and the word is refused. from_chars also reads "inf" and "nan", hence the check for a finite
// value.
bool ToFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// A number too large for 64 bits is refused too, as from_chars reports it through ec.
bool ToInt(const std::string& s, int64_t& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Seconds as frames at 60 a second. Held at a count no run ever reaches rather than let the
// product wrap round (to no wait at all, or to a negative one).
int64_t FramesFor(float seconds) {
  // 0.25 s gives 15 frames, while 0.005 s gives 0.3 and so none. The cap comes before the rounding
  // because llround has no defined result for values beyond its integer type.
  constexpr double kMostFrames = 1e15;
  return std::llround(std::min(static_cast<double>(seconds) * 60.0, kMostFrames));
}

// How many plain words each verb takes; -1 for verbs whose last argument is free text.
struct Shape {
  const char* verb;
  int minArgs, maxArgs;
};
// The counts are of arguments as ParseScript splits them, so a TEXT is one argument however many
// blanks it holds. `expect-call` takes a name and up to 16 arguments, `expect-calls` one more for
// the number. A new verb needs a row here and one in Run's table.
constexpr Shape kShapes[] = {
    {"wait", 1, 1},          {"frames", 1, 1},       {"tap", 1, 2},
    {"drag", 5, 6},          {"key", 1, 1},          {"solve", 0, 0},
    {"expect", 1, 1},        {"expect-hidden", 1, 1}, {"expect-text", 2, 2},
    {"clock", 1, 1},         {"pause", 0, 0},        {"resume", 0, 0},
    {"screenshot", 1, 1},    {"quit", 0, 0},         {"prepare", 1, 4},
    {"wait-for", 1, 2},      {"type", 1, 1},         {"wait-for-text", 2, 2},
    {"device", 1, 3},        {"expect-call", 1, 17}, {"expect-calls", 2, 18},
    {"release", 0, 0},
};

// Blank-separated words; a word in double quotes may hold blanks and C escapes ("a \"b\"").
// False for a quote that is never closed.
bool SplitQuotedWords(const std::string& text, std::vector<std::string>& words) {
  size_t i = 0;
  while (true) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == text.size()) return true;
    // A quote counts only at the start of a word: a"b is a plain word with the quote in it.
    if (text[i] != '"') {
      size_t end = text.find_first_of(" \t", i);
      if (end == std::string::npos) end = text.size();
      words.push_back(text.substr(i, end - i));
      i = end;
      continue;
    }
    // A backslash skips the character after it, so \" does not close the word. The skip can carry
    // j one past the end, which is why the test below is >= and not ==.
    size_t j = i + 1;
    while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
    if (j >= text.size()) return false;
    words.push_back(Unescape(text.substr(i + 1, j - i - 1)));
    // The next word may follow the closing quote at once: "a"b gives the two words a and b. A pair
    // of quotes with nothing inside gives an empty word.
    i = j + 1;
  }
}

}  // namespace

// Goes through the text once and never reads its own output again: a doubled backslash followed by
// n becomes one backslash and an n, not a line break.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char n = text[++i];
    switch (n) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        out += '\\';
        out += n;
        break;
    }
  }
  return out;
}

// On an error the commands read so far stay in the result, so a caller must look at `error` before
// using them.
ScriptParse ParseScript(const std::string& text) {
  ScriptParse result;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so that messages give the line's number
    // in the file.
    ++lineNo;
    // This also drops blanks at the end of a TEXT; those at its start are kept by the branches
    // below.
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScriptCommand c;
    c.line = lineNo;
    c.source = line;
    size_t space = line.find_first_of(" \t");
    // For a verb that stands alone `space` is npos, and substr then takes the whole line.
    c.verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes) {
      if (c.verb == s.verb) shape = &s;
    }
    if (!shape) {
      result.error =
          "script line " + std::to_string(lineNo) + ": unknown command '" + OneLine(c.verb) + "'";
      return result;
    }
    // `param` must be the whole word: "param" alone or followed by a blank comes here, "params"
    // goes to the plain splitting at the end. The test for size 5 comes first so that rest[5] is
    // read only when it is there.
    if (c.verb == "device" && rest.rfind("param", 0) == 0 &&
        (rest.size() == 5 || rest[5] == ' ' || rest[5] == '\t')) {
      // device param NAME TEXT: the text is the rest of the line, with C escapes, as it may
      // hold blanks (and always ";" and "=").
      std::string after = Trim(rest.substr(5));
      size_t sp = after.find_first_of(" \t");
      // For a bare `device param` this puts in an empty name, which the next line takes out again.
      c.args = {"param", after.substr(0, sp)};
      if (after.empty()) c.args.pop_back();
      if (sp != std::string::npos) c.args.push_back(Unescape(after.substr(sp + 1)));
    } else if (c.verb == "expect-text" || c.verb == "wait-for-text") {
      size_t sp = rest.find_first_of(" \t");
      if (sp == std::string::npos) {
        // One argument is too few for these verbs, so the count check below refuses the line.
        c.args = {rest};
      } else {
        c.args = {rest.substr(0, sp), Unescape(rest.substr(sp + 1))};
        // The text starts after exactly one separator, so leading spaces can be checked too.
      }
    } else if (c.verb == "expect-call" || c.verb == "expect-calls") {
      // Arguments of the Java side are often sentences: those are written in quotes.
      if (!SplitQuotedWords(rest, c.args)) {
        result.error = "script line " + std::to_string(lineNo) + ": a quote is not closed";
        return result;
      }
    } else if (c.verb == "type") {
      // Typed as written, spaces included, with C escapes.
      if (!rest.empty()) c.args = {Unescape(rest)};
    } else if (c.verb == "clock" || c.verb == "screenshot") {
      std::string arg = rest;
      // One pair of quotes around the whole argument is dropped and no escapes are read. Blanks
      // stay either way, so a date and time is one argument with or without quotes.
      if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"')
        arg = arg.substr(1, arg.size() - 2);
      if (!arg.empty()) c.args = {arg};
    } else {
      std::istringstream words(rest);
      std::string w;
      while (words >> w) c.args.push_back(w);
    }
    // Branches that found nothing leave args empty and count on this check: handlers index args
    // without testing their number.
    int n = static_cast<int>(c.args.size());
    if (n < shape->minArgs || n > shape->maxArgs) {
      result.error =
          "script line " + std::to_string(lineNo) + ": wrong arguments for '" + c.verb + "'";
      return result;
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

ScriptRunner::ScriptRunner(Context& context, std::vector<ScriptCommand> commands)
    : context_(context), commands_(std::move(commands)) {}

// Only y is flipped, nothing is scaled: on a screen 1280 high, layout y 100 becomes 1180.
Vec2 ScriptRunner::LayoutToScreen(Vec2 layout, const Context& context) {
  return {layout.x, context.mainCamera().screenSize.y - layout.y};
}

// Returns false so that a handler can end with `return Fail(...)`. Tick also calls it for commands
// started frames ago, then returns status_ itself.
bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
  status_ = Status::Failed;
  // The line and the names in it come from the file as written; the message stays one line.
  failure_ = OneLine("script line " + std::to_string(c.line) + " (" + c.source + "): " + why);
  return false;
}

namespace {

// The screen point at the middle of what an object shows.
Vec2 ScreenCentre(GameObject& o, const Context& context) {
  // An object without a rect is taken at its own origin.
  Vec2 local{0, 0};
  if (o.hasRect()) {
    auto [mn, mx] = o.LocalRect();
    local = (mn + mx) * 0.5f;
  }
  Vec2 world = o.WorldMatrix().Apply(local);
  Vec3 s = context.mainCamera().WorldToScreenPoint({world.x, world.y, 0});
  return s.xy();
}

// The object's own text goes before a child's, so a path to a button can stand for its label.
Text* TextOf(GameObject& o) {
  if (auto* t = o.GetComponent<Text>()) return t;
  return o.GetComponentInChildren<Text>();
}

}  // namespace

// One handler a verb; the parser has already checked each line's number of arguments.
bool ScriptRunner::Run(const ScriptCommand& c) {
  using Handler = bool (ScriptRunner::*)(const ScriptCommand&);
  struct Verb {
    const char* verb;
    Handler run;
  };
  // Verbs that share a handler are told apart there by c.verb.
  static constexpr Verb kVerbs[] = {
      {"wait", &ScriptRunner::RunWait},
      {"frames", &ScriptRunner::RunFrames},
      {"tap", &ScriptRunner::RunTap},
      {"drag", &ScriptRunner::RunDrag},
      {"release", &ScriptRunner::RunRelease},
      {"key", &ScriptRunner::RunKey},
      {"type", &ScriptRunner::RunType},
      {"solve", &ScriptRunner::RunSolve},
      {"wait-for", &ScriptRunner::RunWaitFor},
      {"wait-for-text", &ScriptRunner::RunWaitForText},
      {"prepare", &ScriptRunner::RunPrepare},
      {"device", &ScriptRunner::RunDevice},
      {"expect-call", &ScriptRunner::RunExpectCalls},
      {"expect-calls", &ScriptRunner::RunExpectCalls},
      {"expect", &ScriptRunner::RunExpectShown},
      {"expect-hidden", &ScriptRunner::RunExpectShown},
      {"expect-text", &ScriptRunner::RunExpectText},
      {"clock", &ScriptRunner::RunClock},
      {"pause", &ScriptRunner::RunPause},
      {"resume", &ScriptRunner::RunPause},
      {"screenshot", &ScriptRunner::RunScreenshot},
      {"quit", &ScriptRunner::RunQuit},
  };
  for (const Verb& verb : kVerbs) {
    if (c.verb == verb.verb) return (this->*verb.run)(c);
  }
  // The table holds the same verbs as kShapes, so a parsed command does not get here; one built by
  // hand with another verb would pass without doing anything.
  return true;
}

bool ScriptRunner::RunWait(const ScriptCommand& c) {
  float s = 0;
  if (!ToFloat(c.args[0], s) || s < 0) return Fail(c, "not a number of seconds");
  holdFrames_ = FramesFor(s);
  return true;
}

bool ScriptRunner::RunFrames(const ScriptCommand& c) {
  int64_t n = 0;
  if (!ToInt(c.args[0], n) || n < 0) return Fail(c, "not a number of frames");
  holdFrames_ = n;
  return true;
}

bool ScriptRunner::RunTap(const ScriptCommand& c) {
  // A second press while the finger is down would mix two gestures, so `tap` and `drag` are
  // refused until `release`.
  if (held_) return FailFingerHeld(c);
  Vec2 at;
  if (c.args.size() == 2) {
    Vec2 layout;
    if (!ToFloat(c.args[0], layout.x) || !ToFloat(c.args[1], layout.y)) return Fail(c, "bad point");
    at = LayoutToScreen(layout, context_);
  } else {
    GameObject* o = context_.FindPath(c.args[0]);
    if (!o) return Fail(c, "no object '" + c.args[0] + "'");
    // A hidden object is a failure, not a tap on the place where it would be.
    if (!o->activeInHierarchy()) return Fail(c, "object '" + c.args[0] + "' is hidden");
    at = ScreenCentre(*o, context_);
  }
  Input& in = context_.input();
  in.FeedMouseMove(at);
  in.FeedMouseDown(at);
  // The lift waits for the next tick, so a tap takes two frames: one with the finger down, one
  // after it has gone up.
  releasePending_ = true;
  releaseAt_ = at;
  return true;
}

bool ScriptRunner::RunDrag(const ScriptCommand& c) {
  if (held_) return FailFingerHeld(c);
  float x1, y1, x2, y2, s;
  // Tested from left to right: s is compared only once it has been read, and a sixth word is
  // accepted only if it is `hold`.
  if (!ToFloat(c.args[0], x1) || !ToFloat(c.args[1], y1) || !ToFloat(c.args[2], x2) ||
      !ToFloat(c.args[3], y2) || !ToFloat(c.args[4], s) || s < 0 ||
      (c.args.size() == 6 && c.args[5] != "hold")) {
    return Fail(c, "bad drag");
  }
  Drag d;
  d.hold = c.args.size() == 6;
  d.from = LayoutToScreen({x1, y1}, context_);
  d.to = LayoutToScreen({x2, y2}, context_);
  // At least one frame, as Tick divides by this count; a drag of 0 seconds jumps to its end in one
  // move. A drag of 0.5 s takes 32 frames: one for the press, 30 moves and one for the lift.
  d.frames = std::max<int64_t>(1, FramesFor(s));
  Input& in = context_.input();
  in.FeedMouseMove(d.from);
  in.FeedMouseDown(d.from);
  drag_ = d;
  return true;
}

bool ScriptRunner::FailFingerHeld(const ScriptCommand& c) {
  return Fail(c, "the finger is still down from a held drag; release it first");
}

bool ScriptRunner::RunRelease(const ScriptCommand& c) {
  if (!held_) return Fail(c, "no finger is held down");
  context_.input().FeedMouseUp(heldAt_);
  held_ = false;
  // One frame runs before the next command, so that the game has handled the lift by then.
  holdFrames_ = 1;
  return true;
}

bool ScriptRunner::RunKey(const ScriptCommand& c) {
  const std::string& k = c.args[0];
  Input& in = context_.input();
  if (k == "back") {
    in.FeedKey(Key::Back);
  } else if (k == "enter") {
    in.FeedKey(Key::Enter);
  } else if (k == "backspace") {
    in.FeedKey(Key::Backspace);
  } else {
    return Fail(c, "unknown key '" + k + "'");
  }
  // As after a release, the game gets a frame to act on the key before the script goes on.
  holdFrames_ = 1;
  return true;
}

bool ScriptRunner::RunType(const ScriptCommand& c) {
  context_.input().FeedText(c.args[0]);
  holdFrames_ = 1;
  return true;
}

bool ScriptRunner::RunSolve(const ScriptCommand& c) {
  // Set beforehand, so the message makes sense when no solver is registered or the solver gives no
  // reason.
  std::string error = "no level is being played";
  SolveStep step = solver ? solver(context_, error) : nullptr;
  if (!step) return Fail(c, error);
  solving_ = std::move(step);
  // Tick has already moved next_ past this command, so its index is next_ - 1. It is kept because
  // a failure may come many frames later and must name this line.
  solveCommand_ = next_ - 1;
  return true;
}

bool ScriptRunner::RunWaitFor(const ScriptCommand& c) {
  float seconds = 10;
  if (c.args.size() > 1 && (!ToFloat(c.args[1], seconds) || seconds < 0)) {
    return Fail(c, "bad time-out");
  }
  // If the object is shown already, no wait is set and the next command runs in the same tick.
  if (!Shown(c.args[0])) {
    // What it waits for may come over the network, which headless frames outrun: the wait
    // lasts as long in real time as well (held at a day, past any run).
    const double ms = std::min(static_cast<double>(seconds) * 1000.0, 86'400'000.0);
    waitFor_ = WaitFor{
        next_ - 1, std::max<int64_t>(1, FramesFor(seconds)),
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int64_t>(ms))};
  }
  return true;
}

bool ScriptRunner::RunWaitForText(const ScriptCommand& c) {
  // Text that is there already costs no frame, as with `wait-for`.
  if (!HasText(c)) {
    // The text may come from work done beside the frames (a thread, the network), which
    // headless frames outrun: the wait lasts as long in real time as well.
    waitFor_ = WaitFor{next_ - 1, FramesFor(kWaitForTextSeconds),
                       std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(static_cast<int>(kWaitForTextSeconds * 1000))};
  }
  return true;
}

bool ScriptRunner::RunPrepare(const ScriptCommand& c) {
  // Stands for a missing hook as well as for one that fails without changing it.
  std::string error = "this run cannot prepare stored progress";
  if (!prepare || !prepare(context_, c.args, error)) return Fail(c, error);
  return true;
}

bool ScriptRunner::RunDevice(const ScriptCommand& c) {
  std::string error = "this run has no simulated device (--device FILE)";
  if (!device || !device(context_, c.args, error)) return Fail(c, error);
  return true;
}

// expect-call CLASS.METHOD [ARG...] and expect-calls N CLASS.METHOD [ARG...].
bool ScriptRunner::RunExpectCalls(const ScriptCommand& c) {
  if (!countCalls) return Fail(c, "this run has no simulated device (--device FILE)");
  // A copy, because the words in front are taken off below while the command keeps its own.
  std::vector<std::string> args = c.args;
  // -1 means "at least once". A count from the script cannot be negative, so `expect-calls 0`
  // stays distinct: it demands that no such call was recorded.
  int64_t want = -1;
  if (c.verb == "expect-calls") {
    if (!ToInt(args[0], want) || want < 0) return Fail(c, "not a number of calls");
    // With the count gone, both verbs have the call's name in front.
    args.erase(args.begin());
  }
  const std::string call = args[0];
  args.erase(args.begin());
  const int64_t n = countCalls(context_, call, args);
  if (want < 0 && n == 0) {
    return Fail(
        c, "no call " + call + (args.empty() ? "" : " with these arguments") + " was recorded");
  }
  if (want >= 0 && n != want) {
    return Fail(
        c, call + " was recorded " + std::to_string(n) + " times, not " + std::to_string(want));
  }
  return true;
}

// expect PATH and expect-hidden PATH.
bool ScriptRunner::RunExpectShown(const ScriptCommand& c) {
  GameObject* o = context_.FindPath(c.args[0]);
  // A missing object counts as not shown: `expect-hidden` passes for a path that leads nowhere,
  // and only `expect` tells the two cases apart.
  bool shown = o && o->activeInHierarchy();
  if (c.verb == "expect" && !shown) {
    return Fail(c, o ? "object '" + c.args[0] + "' is hidden" : "no object '" + c.args[0] + "'");
  }
  if (c.verb == "expect-hidden" && shown) return Fail(c, "object '" + c.args[0] + "' is shown");
  return true;
}

bool ScriptRunner::RunExpectText(const ScriptCommand& c) {
  GameObject* o = context_.FindPath(c.args[0]);
  if (!o || !o->activeInHierarchy()) return Fail(c, "no shown object '" + c.args[0] + "'");
  Text* t = TextOf(*o);
  if (!t) return Fail(c, "object '" + c.args[0] + "' has no text");
  std::string want = c.args.size() > 1 ? c.args[1] : "";
  // The whole text must match exactly, blanks and line breaks included.
  if (t->text != want) return Fail(c, "text is \"" + t->text + "\", expected \"" + want + "\"");
  return true;
}

bool ScriptRunner::RunClock(const ScriptCommand& c) {
  auto dt = ParseDateTime(c.args[0]);
  if (!dt) return Fail(c, "not a date and time: '" + c.args[0] + "'");
  context_.clock().Set(*dt);
  return true;
}

// pause and resume.
bool ScriptRunner::RunPause(const ScriptCommand& c) {
  context_.SendApplicationPause(c.verb == "pause");
  return true;
}

bool ScriptRunner::RunScreenshot(const ScriptCommand& c) {
  // Runs between two frames, so the picture can show what the commands before it led to in the
  // frames already stepped.
  if (!screenshot || !screenshot(c.args[0])) return Fail(c, "could not write '" + c.args[0] + "'");
  return true;
}

bool ScriptRunner::RunQuit(const ScriptCommand&) {
  status_ = Status::Finished;
  // Skips the commands that are left; the changed status ends Tick's loop.
  next_ = commands_.size();
  return true;
}

bool ScriptRunner::HasText(const ScriptCommand& c) const {
  GameObject* o = context_.FindPath(c.args[0]);
  if (!o || !o->activeInHierarchy()) return false;
  Text* t = TextOf(*o);
  // args[1] is there because the parser demands two arguments for `wait-for-text`.
  return t && t->text == c.args[1];
}

// The end of a time-out message: what the object shows at that moment, or that no shown text was
// found.
std::string ScriptRunner::TextNow(const ScriptCommand& c) const {
  GameObject* o = context_.FindPath(c.args[0]);
  Text* t = o && o->activeInHierarchy() ? TextOf(*o) : nullptr;
  return t ? " (it is \"" + t->text + "\")" : " (no shown text '" + c.args[0] + "')";
}

bool ScriptRunner::Shown(const std::string& path) const {
  GameObject* o = context_.FindPath(path);
  return o && o->activeInHierarchy();
}

// At most one of the states below is in progress at a time, since the command loop stops at the
// first command that sets one. A held finger is not among them: the script runs on while it is
// down.
ScriptRunner::Status ScriptRunner::Tick() {
  // Called before every frame. A command that needs frames returns here and the frame runs;
  // the next command starts only after those frames have been stepped, so an `expect` after a
  // `tap` sees what the tap did.
  if (status_ != Status::Running) return status_;
  Input& in = context_.input();
  if (solving_) {
    std::string error;
    // The step feeds its input here, for the frame that follows this tick.
    SolveStatus s = solving_(error);
    if (s == SolveStatus::Failed) {
      solving_ = nullptr;
      Fail(commands_[solveCommand_], error.empty() ? "the level could not be solved" : error);
      return status_;
    }
    if (s == SolveStatus::Running) return status_;
    // Once solved, the script goes on in this same tick, without an extra frame.
    solving_ = nullptr;
  }
  if (waitFor_) {
    const ScriptCommand& c = commands_[waitFor_->command];
    const bool text = c.verb == "wait-for-text";
    // Looked at before the time is counted down, so something that turns up at the last moment
    // still passes.
    if (text ? !HasText(c) : !Shown(c.args[0])) {
      // The frame count may run below zero here: with fast frames it is used up long before the
      // real time, and the wait then depends on the clock alone.
      if (--waitFor_->framesLeft > 0) return status_;
      if (std::chrono::steady_clock::now() < waitFor_->until) return status_;
      // c refers into commands_, not into the wait, so it is still good for the message after the
      // reset.
      waitFor_.reset();
      Fail(c, text ? "text did not become \"" + c.args[1] + "\"" + TextNow(c)
                   : "object '" + c.args[0] + "' did not appear");
      return status_;
    }
    waitFor_.reset();
  }
  if (drag_) {
    Drag& d = *drag_;
    // Counted before the move, so the last step lands exactly on the end point: with 4 frames the
    // pointer is at 0.25, 0.5, 0.75 and 1 of the way.
    ++d.done;
    in.FeedMouseMove(
        Lerp(d.from, d.to, static_cast<float>(static_cast<double>(d.done) / d.frames)));
    if (d.done >= d.frames) {
      if (d.hold) {
        // Stays down where it stopped until `release`; the script goes on meanwhile.
        held_ = true;
        heldAt_ = d.to;
      } else {
        // Held one more frame at the end, as a finger rests before it lifts.
        releasePending_ = true;
        releaseAt_ = d.to;
      }
      // Comes last, as d refers to the drag that is destroyed here.
      drag_.reset();
    }
    return status_;
  }
  if (releasePending_) {
    in.FeedMouseUp(releaseAt_);
    releasePending_ = false;
    // The lift gets a frame of its own before the next command.
    return status_;
  }
  // The tick that started the hold has already let one frame run, so counting stops at 1. For
  // `frames 3`, that tick leaves 3, the next two leave 2 and 1, and the fourth goes on to the next
  // command after exactly three frames.
  if (holdFrames_ > 1) {
    --holdFrames_;
    return status_;
  }
  holdFrames_ = 0;
  while (next_ < commands_.size() && status_ == Status::Running) {
    // next_ moves on before the command runs; the handlers that store next_ - 1 rely on it.
    const ScriptCommand& c = commands_[next_++];
    if (!Run(c)) return status_;
    // `wait 0` and `frames 0` leave nothing to wait for, so the loop goes straight on.
    if (holdFrames_ > 0 || drag_ || releasePending_ || solving_ || waitFor_) {
      return status_;
    }
  }
  // Reached only when nothing is in progress, so a `tap` or `wait` on the last line still gets all
  // its frames before the script counts as finished.
  if (status_ == Status::Running) status_ = Status::Finished;
  return status_;
}

}  // namespace hexfit
