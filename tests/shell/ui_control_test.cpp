#include "shell/ui_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/messenger.h"
#include "platform/services/log.h"
#include "progression/data_game_progress.h"
#include "rewards/ui_tip_top_new_achievement.h"
#include "shell/ui_home.h"
#include "shell/ui_menu_vertical.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

// The controller as the game starts it, on the home.
class UIControlTest : public testing::GameWorld {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(UIControlTest, StartHidesEveryPanelButTheHome) {
  std::vector<UIDialog*> panels = canvas->GetComponentsInChildren<UIDialog>(true);
  EXPECT_GE(panels.size(), 29u);
  for (UIDialog* panel : panels) {
    EXPECT_EQ(panel->IsShow(), panel == home) << panel->gameObject().name();
  }
  EXPECT_TRUE(home->IsShow());
  EXPECT_EQ(ctx.targetFrameRate, 60);
  EXPECT_EQ(control->deviceType, Define::DeviceType::phone);
}

TEST_F(UIControlTest, HintAlphaFadesInThenPulses) {
  // Start ran in the first frame; the alpha began at 0 there.
  float peak = 0;
  int peakFrame = 0;
  for (int f = 1; f <= 200; ++f) {
    Frames(1);
    if (control->mAlpha > peak) {
      peak = control->mAlpha;
      peakFrame = f;
    }
    if (f > 80) {
      EXPECT_GE(control->mAlpha, 0.19f);
      EXPECT_LE(control->mAlpha, 0.61f);
    }
  }
  EXPECT_NEAR(peak, 0.6f, 0.01f);
  EXPECT_NEAR(peakFrame, 72, 2);  // 1.2 s at 60 frames a second
}

TEST_F(UIControlTest, StarTotalCountsFinishedNormalLevels) {
  DataGameProgress* progress = DataGameProgress::Instance();
  progress->SetGameModeLevelFinish(1, 1);
  progress->SetGameModeLevelFinish(1, 2);
  progress->SetGameModeLevelFinish(3, 1);
  progress->SetRotateGameModeLevelFinish(1, 1);
  EXPECT_EQ(control->GetPresentStar(), 3);
  EXPECT_EQ(control->GetGameModeLevelStar(1), 2);
  EXPECT_EQ(control->GetGameModeLevelStar(3), 1);
  EXPECT_EQ(control->GetGameModeLevelCoin(1), 1);
  EXPECT_EQ(control->GetGameModeLevelCoin(99), 0);
}

// Every panel is laid out, so these show operations show their panels rather than pass over a
// panel that is not there.
TEST_F(UIControlTest, TheShowOperationsOfLaterScreensShowTheirPanels) {
  LogCapture log;
  control->ShowTipVideoAddHints(true, nullptr, nullptr);
  control->ShowMenu(true, nullptr, nullptr);
  Messenger::Broadcast("NEW_ACHIEVEMENT", std::string("First Try"));
  Settle();
  EXPECT_TRUE(control->uiTipVideoAddHints->IsShow());
  EXPECT_TRUE(menu->IsShow());
  EXPECT_TRUE(notice->IsShow());
  EXPECT_FALSE(log.Contains("ShowTipVideoAddHints"));
}

// The home keeps its buttons inert until the login gift has appeared: a gift that cannot be
// made must still hand control back. The game's scene always has the template, so the
// controller stands alone here.
TEST(UIControlLoginGift, ALoginGiftWithoutItsTemplateStillRunsItsCallback) {
  Context ctx;
  ctx.BeginBuild();
  GameObject& canvas = ctx.CreateObject("Canvas");
  auto& control = canvas.AddComponent<UIControl>();
  control.canvas = &canvas;
  ctx.EndBuild();
  ctx.Step(1.0 / 60);
  LogCapture log;
  bool appeared = false;
  control.ShowDailyLogin(true, nullptr, [&] { appeared = true; });
  EXPECT_TRUE(appeared);
  EXPECT_TRUE(log.Contains("UITipDailyGift"));
}

TEST_F(UIControlTest, TheControllerStopsListeningWhenDestroyed) {
  ctx.Destroy(*canvas);
  Frames(1);
  EXPECT_EQ(gUIControl(), nullptr);
  EXPECT_EQ(Messenger::ListenerCount("GET_GIFTS"), 0u);
}

// The developer's shortcut into a level, with chapters and levels that do not exist.
TEST(UIControlStartLevel, ABadStartLevelIsLoggedAndIgnored) {
  struct Case {
    Define::GameMode mode;
    int chapter, level;
    const char* says;
  };
  const Case cases[] = {
      {Define::GameMode::normal, 26, 1, "no chapter 26"},
      {Define::GameMode::normal, 1, 61, "has no level 61"},
      {Define::GameMode::rotate, 0, 1, "no chapter 0"},
      {Define::GameMode::daily, 4, 1, "no chapter 4"},
  };
  for (const Case& c : cases) {
    Context ctx;
    UIControl::SetStartLevel(ctx, UIControl::StartLevel{c.mode, c.chapter, c.level});
    ctx.BeginBuild();
    GameObject& canvas = ctx.CreateObject("Canvas");
    auto& control = canvas.AddComponent<UIControl>();
    control.canvas = &canvas;
    ctx.EndBuild();
    LogCapture log;
    ctx.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.says)) << c.says;
    EXPECT_EQ(control.mPresentLevelId, 0) << c.says;
  }
}

}  // namespace
}  // namespace hexfit
