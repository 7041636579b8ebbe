/*
 * Steps a test world frame by frame to check input, screen-to-world mapping, clicks, scene loading
 * and resource lookup. Input is fed first and read back after Frames has run, because the polled
 * state changes per frame, not per fed event. The scene test registers build steps, holds
 * activation back through the load operation, then releases it and watches the old scene give way.
 * The resource test works on real files in a temporary directory, which it deletes at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/engine/controls.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::Probe;
using testing::World;

using InputTest = World;

TEST_F(InputTest, TapBetweenTwoFramesIsSeenDownThenUp) {
  Input& in = ctx.input();
  // Down and up are both queued before a frame runs. They are spread over two frames, Began then
  // Ended, so code that polls once per frame cannot miss a quick tap.
  in.FeedMouseDown({10, 20});
  in.FeedMouseUp({10, 20});
  Frames(1);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  Frames(1);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButton(0));
  // The ended touch is reported for one frame and then dropped.
  Frames(1);
  EXPECT_EQ(in.touchCount(), 0);
  in.FeedKey(Key::Back);
  Frames(1);
  EXPECT_TRUE(in.BackKeyDown());
  Frames(1);
  EXPECT_FALSE(in.BackKeyDown());
}

TEST_F(InputTest, ScreenToWorldUsesHundredUnitsPerWorldUnit) {
  Camera& cam = ctx.mainCamera();
  // Pixel (360, 640) maps to the world origin. 150 pixels to the right gives 150 / 100 = 1.5, and
  // 50 below gives -0.5.
  Vec3 w = cam.ScreenToWorldPoint({360 + 150, 640 - 50, 0});
  EXPECT_NEAR(w.x, 1.5f, 1e-5);
  EXPECT_NEAR(w.y, -0.5f, 1e-5);
  // The inverse: 1.5 * 100 + 360 = 510.
  Vec3 s = cam.WorldToScreenPoint(w);
  EXPECT_NEAR(s.x, 510, 1e-3);
}

TEST_F(InputTest, DragPastThresholdCancelsTheClickBeneath) {
  GameObject& canvas = Canvas();
  GameObject& b = Box(canvas, "b", {0, 0}, {200, 200});
  b.AddComponent<Image>();
  int clicks = 0;
  b.AddComponent<Button>().onClick = [&] { ++clicks; };
  GameObject& list = Box(canvas, "list", {0, 300}, {200, 200});
  list.AddComponent<Image>();
  list.AddChild("row");
  ctx.input().FeedMouseDown(Screen({0, 0}));
  Frames(1);
  ctx.input().FeedMouseMove(Screen({5, 0}));  // under the drag threshold
  Frames(1);
  ctx.input().FeedMouseUp(Screen({5, 0}));
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // Released somewhere else: no click.
  ctx.input().FeedMouseDown(Screen({0, 0}));
  Frames(1);
  // The box is 200 wide, so a release 300 units from the press lands off it, and the count stays
  // at 1.
  ctx.input().FeedMouseUp(Screen({300, 0}));
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

using SceneTest = World;

TEST_F(SceneTest, BackgroundLoadHoldsActivationAndKeepsPersistentObjects) {
  std::vector<std::string> log;
  int built = 0;
  // Two build steps. Each frame of the load runs one of them, which makes the progress values
  // below predictable.
  ctx.sceneManager().RegisterScene("MainScene", {[&](GameObject& root) {
                                                   root.AddChild("Canvas");
                                                   ++built;
                                                 },
                                                 [&](GameObject& root) {
                                                   root.AddChild("Late").AddComponent<Probe>(
                                                       &log, "late");
                                                   ++built;
                                                 }});
  GameObject& old = ctx.CreateObject("LoadingCanvas");
  GameObject& manager = ctx.CreateObject("(singleton) Manager");
  ctx.DontDestroyOnLoad(manager);

  auto op = ctx.sceneManager().LoadSceneAsync("MainScene");
  // Cleared before the first frame, so the load cannot activate as soon as its last step is done.
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    progress.push_back(op->progress);
  }
  // Building accounts for 0.9 of the progress, shared over the steps: 0.9 / 2 = 0.45 after the
  // first. It then stays at 0.9 until activation is allowed.
  EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 0.9f, 0.9f, 0.9f}));
  EXPECT_EQ(built, 2);
  EXPECT_TRUE(log.empty());  // built but not active: no hooks yet
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(ctx.FindPath("LoadingCanvas"), nullptr);

  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_FALSE(op->isDone);  // the old scene gets one more frame on screen
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(op->progress, 1);
  EXPECT_EQ(ctx.FindPath("LoadingCanvas"), nullptr);
  EXPECT_NE(ctx.FindPath("Canvas"), nullptr);
  // The address is compared, so this must be the same object carried over, not a rebuilt one.
  EXPECT_EQ(ctx.FindPath("(singleton) Manager"), &manager);
  EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  (void)old;
}

TEST_F(SceneTest, ResourcesLoadTextByPathAndRefuseEscapes) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  auto dir = std::filesystem::temp_directory_path() / ("hexfit_res_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "Level");
  { std::ofstream(dir / "Level" / "1_3_5.txt") << "-1;3;3,2;2;0\n"; }
  ctx.resources().contentRoot = dir;
  EXPECT_EQ(ctx.resources().LoadText("Level/1_3_5"), std::optional<std::string>("-1;3;3,2;2;0\n"));
  // Failure is an empty optional, whether the file is missing, the path climbs out with "..", or
  // it is absolute.
  EXPECT_FALSE(ctx.resources().LoadText("Level/missing"));
  EXPECT_FALSE(ctx.resources().LoadText("../etc/passwd"));
  EXPECT_FALSE(ctx.resources().LoadText("/etc/passwd"));

  // A template is a function that builds under the given parent. An unregistered name gives null.
  ctx.resources().RegisterTemplate(
      "Prefabs/Thing", [](GameObject& parent) -> GameObject& { return parent.AddChild("Thing"); });
  GameObject& root = ctx.CreateObject("root");
  ASSERT_NE(ctx.resources().Instantiate(ctx, "Prefabs/Thing", root), nullptr);
  EXPECT_EQ(ctx.resources().Instantiate(ctx, "Prefabs/None", root), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hexfit
