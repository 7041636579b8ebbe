// The script language: any text parsed, and what parses run for a few seconds of frames on a
// small screen of panels and buttons (a tap can open and close panels, make and destroy
// objects), with a solver, a store preparation and a screenshot that write nothing.
//
// The promises: a script is refused with one line naming its line, or every command is a known
// verb with the arguments its shape allows; a run that stops has failed with one line naming
// the script line, or finished without a failure, and stays stopped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/script/script.h"
#include "platform/services/clock.h"

namespace hexfit {
namespace {

using fuzz::Require;

constexpr int kMostFrames = 600;  // ten seconds of play at most per input

bool OneLine(const std::string& text) {
  return text.find('\n') == std::string::npos && text.find('\r') == std::string::npos;
}

GameObject& Panel(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
  GameObject& o = parent.AddChild(name);
  o.rect().sizeDelta = size;
  o.SetLocalPosition({at.x, at.y, 0});
  o.AddComponent<Image>();
  return o;
}

Button& ButtonOn(GameObject& parent, const char* name, Vec2 at) {
  GameObject& o = Panel(parent, name, at, {200, 90});
  o.AddChild("Label").AddComponent<Text>(name);
  return o.AddComponent<Button>();
}

// A home with a play button that opens a game panel, whose back button returns; a button that
// adds objects and one that destroys the last one added.
void BuildScreen(Context& ctx) {
  GameObject& canvas = ctx.CreateObject("Canvas");
  canvas.rect().sizeDelta = {720, 1280};
  canvas.SetLocalScale(0.01f);
  GameObject& home = Panel(canvas, "UIHome", {0, 0}, {720, 1280});
  GameObject& game = Panel(canvas, "UIGame", {0, 0}, {720, 1280});
  game.SetActive(false);
  game.AddChild("uiLevelName").AddComponent<Text>("Simple Level 1");
  ButtonOn(home, "Play", {0, -120}).onClick.AddListener([&home, &game] {
    home.SetActive(false);
    game.SetActive(true);
  });
  ButtonOn(game, "Back", {-250, 560}).onClick.AddListener([&home, &game] {
    game.SetActive(false);
    home.SetActive(true);
  });
  auto made = std::make_shared<std::vector<GameObject*>>();
  ButtonOn(home, "Add", {0, 100}).onClick.AddListener([&canvas, made] {
    std::string name = "Made" + std::to_string(made->size());
    made->push_back(&Panel(canvas, name.c_str(), {0, 300}, {100, 100}));
  });
  ButtonOn(home, "Remove", {0, 300}).onClick.AddListener([&ctx, made] {
    if (made->empty()) return;
    ctx.Destroy(*made->back());
    made->pop_back();
  });
}

void CheckParse(const ScriptParse& parsed) {
  if (!parsed.error.empty()) {
    Require(OneLine(parsed.error), "a parse error is more than one line");
    Require(parsed.error.rfind("script line ", 0) == 0, "a parse error does not name its line");
    return;
  }
  for (const ScriptCommand& c : parsed.commands) {
    Require(!c.verb.empty() && c.line > 0, "a command without a verb or a line");
    Require(c.source.find('\n') == std::string::npos, "a command's source spans lines");
  }
}

void Run(std::vector<ScriptCommand> commands) {
  Context ctx;
  ctx.SetClock(MakeFixedClock({2026, 12, 22, 9, 0, 0, 2}));
  ctx.SetRandomSeed(1);
  BuildScreen(ctx);
  ScriptRunner runner(ctx, std::move(commands));
  // A solve that drags for a few frames; a preparation that knows one thing; a screenshot that
  // succeeds or fails by its name, without touching a file.
  runner.solver = [](Context& c, std::string&) -> ScriptRunner::SolveStep {
    auto left = std::make_shared<int>(5);
    return [&c, left](std::string& error) {
      if (--*left > 0) {
        c.input().FeedMouseMove({360, 640});
        return ScriptRunner::SolveStatus::Running;
      }
      if (c.FindPath("UIGame") && !c.FindPath("UIGame")->activeInHierarchy()) {
        error = "no level is being played";
        return ScriptRunner::SolveStatus::Failed;
      }
      return ScriptRunner::SolveStatus::Done;
    };
  };
  runner.prepare = [](Context&, const std::vector<std::string>& args, std::string& error) {
    if (args.size() == 2 && args[0] == "stars") return true;
    error = "cannot prepare that";
    return false;
  };
  runner.screenshot = [](const std::filesystem::path& file) {
    return file.string().find("full") == std::string::npos;
  };

  ScriptRunner::Status status = ScriptRunner::Status::Running;
  for (int frame = 0; frame < kMostFrames && status == ScriptRunner::Status::Running; ++frame) {
    status = runner.Tick();
    ctx.Step(1.0 / 60.0);
  }
  if (status == ScriptRunner::Status::Failed) {
    Require(!runner.failure().empty(), "a failed run says nothing");
    Require(OneLine(runner.failure()), "a failure is more than one line");
    Require(runner.failure().rfind("script line ", 0) == 0, "a failure does not name its line");
  } else if (status == ScriptRunner::Status::Finished) {
    Require(runner.failure().empty(), "a finished run has a failure");
  }
  if (status != ScriptRunner::Status::Running) {
    Require(runner.Tick() == status, "a stopped run started again");
  }
}

}  // namespace
}  // namespace hexfit

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hexfit;
  std::string text(reinterpret_cast<const char*>(data), size);
  ScriptParse parsed = ParseScript(text);
  CheckParse(parsed);
  Unescape(text);
  if (parsed.error.empty()) Run(std::move(parsed.commands));
  return 0;
}
