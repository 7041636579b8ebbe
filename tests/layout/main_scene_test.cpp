// The main scene as the game builds it: every panel member of the controller bound, and any
// panel left out named in an error line, so a wiring hole cannot pass as a button that does
// nothing.
#include "layout/main_scene.h"

#include <gtest/gtest.h>

#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "screens/shell/ui_control.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

TEST(MainSceneTest, TheWholeSceneStartsOnTheHomeWithoutAnErrorLine) {
  Context ctx;
  // The capture opens before the scene is built, so error lines from building, starting and
  // settling all reach the loop below.
  LogCapture log;
  testing::GameScene scene(ctx);
  scene.Start();
  scene.Settle();  // the home and the first login gift appear
  for (const LogEntry& entry : log.Entries()) {
    EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
  }
  // Called after the loop has read the log, because this call writes error lines of its own for
  // unbound panels; here it is judged by its count alone.
  EXPECT_EQ(LogUnboundPanels(*scene.control), 0);
  EXPECT_TRUE(scene.home->IsShow());
}

// One started scene serves the whole test. Each member is set to null on its own, checked and put
// back, so the expected count is 1 each time; a panel still null from an earlier call would raise
// it to 2.
TEST(MainSceneTest, EachPanelLeftUnboundIsNamedInOneErrorLine) {
  Context ctx;
  testing::GameScene scene(ctx);
  scene.Start();
  UIControl& control = *scene.control;
  // The name must be spelled exactly as the member is, since it is looked for in the log text.
  auto unbound = [&control](const char* name, auto member) {
    SCOPED_TRACE(name);
    auto bound = control.*member;
    ASSERT_NE(bound, nullptr);
    control.*member = nullptr;
    // A new capture for each call, so the single entry belongs to this panel and none is carried
    // over.
    LogCapture log;
    EXPECT_EQ(LogUnboundPanels(control), 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    // The spaces keep a longer name from passing for a shorter one: a line naming uiTipGetGiftAds
    // does not match " uiTipGetGift ".
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(" ") + name + " "));
    control.*member = bound;
  };
  unbound("uiLogin", &UIControl::uiLogin);
  unbound("uihome", &UIControl::uihome);
  unbound("uimenu", &UIControl::uimenu);
  unbound("uiBrainMenu", &UIControl::uiBrainMenu);
  unbound("uilevel", &UIControl::uilevel);
  unbound("uiBrainLevel", &UIControl::uiBrainLevel);
  unbound("uigame", &UIControl::uigame);
  unbound("uioption", &UIControl::uioption);
  unbound("uitipquit", &UIControl::uitipquit);
  unbound("uitipscore", &UIControl::uitipscore);
  unbound("uiTipRotateScore", &UIControl::uiTipRotateScore);
  unbound("uiTipRate", &UIControl::uiTipRate);
  unbound("uiTipTop", &UIControl::uiTipTop);
  unbound("uiTipTopNewAchievement", &UIControl::uiTipTopNewAchievement);
  unbound("uiDaily", &UIControl::uiDaily);
  unbound("uiQuitWindow", &UIControl::uiQuitWindow);
  unbound("uiTipLock", &UIControl::uiTipLock);
  unbound("uiTipVideoUnavailable", &UIControl::uiTipVideoUnavailable);
  unbound("uiTipVideoOpen", &UIControl::uiTipVideoOpen);
  unbound("uiTipVideoAddHints", &UIControl::uiTipVideoAddHints);
  unbound("uiTipRotateUnLock", &UIControl::uiTipRotateUnLock);
  unbound("uiTipRotateItemUnlock", &UIControl::uiTipRotateItemUnlock);
  unbound("uiTipNoDiamond", &UIControl::uiTipNoDiamond);
  unbound("uiTipGetGift", &UIControl::uiTipGetGift);
  unbound("uiTipGetGiftAchievement", &UIControl::uiTipGetGiftAchievement);
  unbound("uiTipGetGiftReward", &UIControl::uiTipGetGiftReward);
  unbound("uiTipGetGiftAds", &UIControl::uiTipGetGiftAds);
  unbound("uiAchievement", &UIControl::uiAchievement);
  unbound("uiTipAchievement", &UIControl::uiTipAchievement);

  // Several holes: a line for each.
  control.uihome = nullptr;
  // These two stay null; no later step needs them.
  control.uiTipGetGiftAds = nullptr;
  LogCapture log;
  EXPECT_EQ(LogUnboundPanels(control), 2);
  EXPECT_EQ(log.Entries().size(), 2u);
}

}  // namespace
}  // namespace hexfit
