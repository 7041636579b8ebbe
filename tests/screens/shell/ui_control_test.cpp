#include "screens/shell/ui_control.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/messenger.h"
#include "model/engagement/fb_sdk.h"
#include "model/progression/data_game_gifts.h"
#include "model/progression/data_game_progress.h"
#include "platform/services/log.h"
#include "screens/rewards/ui_tip_top_new_achievement.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_menu_vertical.h"
#include "screens/shell/ui_option.h"
#include "screens/shell/ui_tip_no_save.h"
#include "screens/shell/ui_tip_score.h"
#include "tests/support/game_world.h"
#include "uikit/navigator.h"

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

TEST_F(UIControlTest, TheStarTotalOfCountsAtTheLimitStaysThereAndIsNeverNegative) {
  // Stored counts are brought into range as they load; the total holds even without that.
  Progress().dataGameModeProgressSave.assign(25, std::numeric_limits<int>::max());
  EXPECT_EQ(control->GetPresentStar(), std::numeric_limits<int>::max());
  Progress().dataGameModeProgressSave.assign(25, -1);
  EXPECT_EQ(control->GetPresentStar(), 0);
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

// A save from before achievements: the one-time catch-ups complete "10 Diamonds" and
// "50 Diamonds" for the 60 diamonds held, and the home's badge counts both as it appears.
class UIControlOldSaveTest : public testing::GameWorld {};

TEST_F(UIControlOldSaveTest, TheBadgesCountWhatTheCatchUpsCompleted) {
  Put("DataGameUserSave",
      "{\"loginTime\":22,\"continuousLoginTimes\":3,\"tipGifts\":40,\"coins\":60,"
      "\"finishDailyTimes\":3,\"dailyEasyTask\":{\"id\":3,\"levelState\":1},"
      "\"dailyNormalTask\":{\"id\":3,\"levelState\":1},"
      "\"dailyHardTask\":{\"id\":3,\"levelState\":1}}");
  Start();
  Settle();
  ASSERT_EQ(Gift(), nullptr);
  ASSERT_TRUE(home->IsShow());
  EXPECT_TRUE(home->mAchievementNumObj->activeSelf());
  EXPECT_EQ(home->mAchievementNumText->text, "2");
  EXPECT_EQ(menu->mAchievementNumText->text, "2");
}

// Answers every share at once with a completed share.
class CompletingShare final : public ShareDialog {
 public:
  void Init() override {}
  void ShareLink(const std::string&, const std::string&, const std::string&,
                 const std::optional<std::string>&, Completion completion) override {
    completion(ShareResult{});
  }
};

// Sharing pays once a day: after the gift of a share, no screen offers it again that day, the
// result dialogs of both variants included.
TEST_F(UIControlTest, AShareGiftTakesTheShareOffersOffEveryScreen) {
  FBSdk::UseShareDialog(std::make_shared<CompletingShare>());
  Settle();
  control->ShowOption(true, nullptr, nullptr);
  Settle();
  std::vector<UITipScore*> results = {control->uitipscore, control->uiTipRotateScore};
  for (UITipScore* result : results) {
    result->UpdateBtnState();
    ASSERT_TRUE(result->FBShareBtn->activeSelf()) << result->TypeName();
  }
  ASSERT_TRUE(home->mFreeHints->activeSelf());
  ASSERT_TRUE(option->FBShareBtn->activeSelf());
  FBSdk::Instance()->Share();
  EXPECT_TRUE(control->uiTipGetGiftAds->IsShow());
  for (UITipScore* result : results) {
    EXPECT_FALSE(result->FBShareBtn->activeSelf()) << result->TypeName();
  }
  EXPECT_FALSE(home->mFreeHints->activeSelf());
  EXPECT_FALSE(option->FBShareBtn->activeSelf());
}

// The screens' navigator while it lives; gone, it hears nothing more. A gift that arrives then
// is still paid: the model pays, the controller only shows.
TEST_F(UIControlTest, TheControllerStopsListeningWhenDestroyed) {
  EXPECT_EQ(Navigator::Current(), static_cast<Navigator*>(control));
  DataGameGifts& gifts = *DataGameGifts::Existing();
  EXPECT_EQ(gifts.giftPaid.listenerCount(), 1u);
  ctx.Destroy(*canvas);
  Frames(1);
  EXPECT_EQ(gUIControl(), nullptr);
  EXPECT_EQ(Navigator::Current(), nullptr);
  EXPECT_EQ(Messenger::ListenerCount("NEW_ACHIEVEMENT"), 0u);
  EXPECT_EQ(gifts.giftPaid.listenerCount(), 0u);
  const int hints = Hints();
  Messenger::Broadcast("GET_GIFTS", 1);
  EXPECT_EQ(Hints(), hints + 1);
}

// A screen asks for the navigator each time and does nothing without one, as in a world built
// without the controller: no button leaves the home, nothing else opens, nothing breaks.
class UIControlNavigatorGone : public testing::GameWorld {};

TEST_F(UIControlNavigatorGone, TheScreensDoNothingWithoutANavigator) {
  Start({.loginToday = true});
  Settle();
  Navigator::Remove(ctx, control);
  ASSERT_EQ(Navigator::Current(), nullptr);
  for (const char* button : {"UIHome/Play", "UIHome/DailyTask", "UIHome/RotateMode",
                             "UIHome/Option", "UIHome/ShowAchievement"}) {
    Press(button);
    EXPECT_TRUE(home->IsShow()) << button;
    for (UIDialog* panel : canvas->GetComponentsInChildren<UIDialog>()) {
      EXPECT_TRUE(panel == home || !panel->IsShow()) << button << " opened " << panel->TypeName();
    }
  }
  EXPECT_EQ(Chosen().gameMode, Define::GameMode::normal) << "nothing was chosen";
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
    EXPECT_EQ(PlayState::Of(ctx).mPresentLevelId, 0) << c.says;
  }
}

// The developer's shortcut into a level leads back the way a player would have come: the
// level's list (the daily puzzles for a daily one), the mode menu, the home.
TEST(UIControlStartLevel, BackFromTheShortcutLevelLeadsThroughItsScreensToTheHome) {
  struct Case {
    Define::GameMode mode;
    int chapter;
    std::vector<const char*> way;  // the screens the back key shows, one after the other
  };
  const Case cases[] = {
      {Define::GameMode::normal, 2, {"UILevel", "UIMenuVertical", "UIHome"}},
      {Define::GameMode::rotate, 1, {"UIBrainLevel", "UIBrainMenuVertical", "UIHome"}},
      {Define::GameMode::daily, 1, {"UIDaily", "UIHome"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way.front());
    Context run;
    testing::GameScene scene(run);
    scene.Start({.loginToday = true, .startLevel = UIControl::StartLevel{c.mode, c.chapter, 1}});
    scene.Settle();
    ASSERT_TRUE(scene.game->IsShow());
    for (const char* screen : c.way) {
      SCOPED_TRACE(screen);
      scene.BackKey();
      std::vector<std::string> shown;
      for (UIDialog* d : scene.canvas->GetComponentsInChildren<UIDialog>()) {
        if (d->IsShow()) shown.push_back(d->gameObject().name());
      }
      EXPECT_EQ(shown, std::vector<std::string>{screen});
    }
  }
}

// A store in memory whose writes can be refused, as a full or read-only disk refuses them.
class RefusingStore final : public PreferenceStore {
 public:
  bool refuse = false;
  std::optional<std::string> Read(const std::string& key) override { return memory_->Read(key); }
  bool Write(const std::string& key, const std::string& value) override {
    return !refuse && memory_->Write(key, value);
  }
  bool WriteAll(const Entries& entries) override { return !refuse && memory_->WriteAll(entries); }
  bool Exists(const std::string& key) override { return memory_->Exists(key); }
  bool Remove(const std::string& key) override { return memory_->Remove(key); }
  void Flush() override {}

 private:
  std::unique_ptr<PreferenceStore> memory_ = MakeMemoryPreferenceStore();
};

class UIControlNoSaveTest : public testing::GameWorld {};

TEST_F(UIControlNoSaveTest, ThePlayerIsToldOnceARunWhenSavesFailAndSavingGoesOnTrying) {
  auto records = std::make_shared<RefusingStore>();
  backing = records;
  Start({.loginToday = true});
  Settle();
  UIDialog& tip = *control->uiTipNoSave;
  EXPECT_FALSE(tip.IsShow()) << "saves that work tell nothing";

  records->refuse = true;
  SetHints(9);
  EXPECT_FALSE(tip.IsShow()) << "told at the end of the frame, not inside the save";
  Frames(1);
  EXPECT_TRUE(tip.IsShow());
  EXPECT_EQ(tip.gameObject().GetSiblingIndex(), static_cast<int>(canvas->childCount()) - 1)
      << "in front of everything open";
  Settle();
  Press("UITipNoSave/DoClose");
  EXPECT_FALSE(tip.IsShow());

  SetHints(10);
  Settle();
  EXPECT_FALSE(tip.IsShow()) << "once a run";

  // Space again: the next save that gets through writes what failed before it.
  records->refuse = false;
  SetDiamonds(3);
  std::string user = records->Read("DataGameUserSave").value_or("");
  EXPECT_NE(user.find("\"tipGifts\":10"), std::string::npos) << user;
  EXPECT_NE(user.find("\"coins\":3"), std::string::npos) << user;
}

TEST_F(UIControlNoSaveTest, ARunWithoutAUsablePlaceForItsStoreIsToldAsItStarts) {
  backing = MakeStandInPreferenceStore();
  Start({.loginToday = true});
  Settle();
  EXPECT_TRUE(Shown("UITipNoSave"));
  EXPECT_TRUE(home->IsShow()) << "and the game plays on";
}

TEST_F(UIControlNoSaveTest, TheNoticeStaysAboveTheLoginGiftThatOpensAfterIt) {
  backing = MakeStandInPreferenceStore();
  Start();  // a new login day: the home opens the day's gift once it has appeared
  Settle();
  ASSERT_NE(Gift(), nullptr);
  ASSERT_TRUE(Shown("UITipNoSave"));
  EXPECT_GT(control->uiTipNoSave->gameObject().GetSiblingIndex(),
            Gift()->gameObject().GetSiblingIndex())
      << "the notice is not hidden under the gift";
}

}  // namespace
}  // namespace hexfit
