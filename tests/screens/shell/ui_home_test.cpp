#include "screens/shell/ui_home.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/messenger.h"
#include "model/engagement/fb_sdk.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using testing::GameScene;
using testing::GameSetup;

class UIHomeTest : public testing::GameWorld {};

constexpr const char* kSwitchVideo = "Enter ShowSwitchMenuVideo";

// --- the day's roll-over

TEST_F(UIHomeTest, FirstStartBlocksTheGuardedButtonsUntilTheLoginGiftHasAppeared) {
  Start();
  for (int i = 0; i < 120 && !Gift(); ++i) Frames(1);
  ASSERT_NE(Gift(), nullptr) << "no login gift on the first start";
  ASSERT_FALSE(home->mCanClick);

  const DataGameUserSave& user = DataGameUser::Instance()->GetDataGameUser();
  EXPECT_EQ(user.loginTime, 22);
  EXPECT_EQ(user.continuousLoginTimes, 1);
  EXPECT_EQ(user.finishDailyTimes, 1);
  for (const auto* task : {&user.dailyEasyTask, &user.dailyNormalTask, &user.dailyHardTask}) {
    ASSERT_TRUE(task->has_value());
    EXPECT_EQ((*task)->id, 1);
    EXPECT_EQ((*task)->levelState, Define::LevelState::unLock);
  }

  // Every guarded way off the home is dead while the gift appears, the click included.
  Chosen().gameMode = Define::GameMode::rotate;
  for (const char* button : {"Play", "DailyTask", "RotateMode", "Option", "ShowAchievement"}) {
    SCOPED_TRACE(button);
    Click(std::string("UIHome/") + button);
    EXPECT_EQ(Chosen().gameMode, Define::GameMode::rotate);
  }
  BackKeyOneFrame();
  EXPECT_EQ(Clicks(), 0);
  EXPECT_FALSE(option->IsShow());
  EXPECT_FALSE(control->uiTipLock->IsShow());
  EXPECT_FALSE(quitWindow->IsShow());
  EXPECT_FALSE(home->mCanClick);
  // The video button is not guarded.
  Click("UIHome/WatchAds");
  EXPECT_TRUE(control->uiTipVideoUnavailable->IsShow());

  Settle();
  EXPECT_TRUE(home->mCanClick);
  EXPECT_TRUE(home->IsShow());
  EXPECT_EQ(canvas->GetComponentsInChildren<UITipDailyLogin>(true).size(), 1u);
}

// One start of the game after another on the same store, as a player would over the weeks:
// only a change of the day of the month counts a new login day, and each counts one step.
TEST(HomeLoginDays, OnlyAChangedDayOfTheMonthCountsAndEachCountsOneStep) {
  struct Session {
    const char* clock;
    bool gift;
    int ladder;
    int daily;
  };
  const Session sessions[] = {
      {"2026-12-22 09:00:00", true, 1, 1},   // first start
      {"2026-12-22 23:59:00", false, 1, 1},  // again that day
      {"2026-12-23 00:01:00", true, 2, 2},   // just past midnight
      {"2027-01-23 10:00:00", false, 2, 2},  // the same day of the next month
      {"2027-01-28 10:00:00", true, 3, 3},   // five days away: still one step
  };
  std::shared_ptr<PreferenceStore> records = MakeMemoryPreferenceStore();
  for (const Session& s : sessions) {
    SCOPED_TRACE(s.clock);
    Context world;
    GameScene scene(world, records);
    GameSetup setup;
    setup.clock = testing::At(s.clock);
    setup.device = true;
    scene.Start(setup);
    LogCapture log;
    scene.Settle();
    EXPECT_EQ(scene.Gift() != nullptr, s.gift);
    // The switch-menu ad belongs to a start without a gift only.
    EXPECT_EQ(log.Count(kSwitchVideo), s.gift ? 0 : 1);
    EXPECT_TRUE(scene.home->mCanClick);
    const DataGameUserSave& user = DataGameUser::Instance()->GetDataGameUser();
    EXPECT_EQ(user.continuousLoginTimes, s.ladder);
    EXPECT_EQ(user.finishDailyTimes, s.daily);
    ASSERT_TRUE(user.dailyHardTask.has_value());
    EXPECT_EQ(user.dailyHardTask->id, s.daily);
  }
}

// A stored ladder position below the first day (a damaged or hand-edited record) starts the
// ladder again on the next login day and pays that day's gift, as a position past the last does.
TEST_F(UIHomeTest, ALadderPositionBelowTheFirstDayStartsTheLadderAgain) {
  for (int stored : {-3, 9}) {
    SCOPED_TRACE(stored);
    Context run;
    GameScene scene(run);
    scene.Put("DataGameUserSave",
              "{\"loginTime\":21,\"continuousLoginTimes\":" + std::to_string(stored) +
                  ",\"tipGifts\":40,\"coins\":70,\"finishDailyTimes\":4,"
                  "\"dailyEasyTask\":null,\"dailyNormalTask\":null,"
                  "\"dailyHardTask\":null}");
    scene.Put("DataUserFixAchievementTimes", "1");
    scene.Start();
    scene.Settle();
    ASSERT_NE(scene.Gift(), nullptr);
    EXPECT_EQ(scene.Gift()->mDate, 1);
    EXPECT_EQ(GameScene::User().GetContinuouseLoginTimes(), 1);
    EXPECT_EQ(GameScene::Hints(), 40 + 50);
    EXPECT_EQ(GameScene::Diamonds(), 70 + 10);
  }
}

TEST_F(UIHomeTest, ShowingTheHomeAgainOnANewDayRollsOverOnThatShow) {
  Start({.loginToday = true});
  Settle();
  ASSERT_EQ(Gift(), nullptr);
  home->Close(false, false, nullptr);
  ctx.clock().Set(*ParseDateTime("2026-12-23 08:00:00"));
  ShowHomeAndWait();
  EXPECT_NE(Gift(), nullptr);
  EXPECT_FALSE(home->mCanClick);
  EXPECT_EQ(DataGameUser::Instance()->GetDataGameUser().loginTime, 23);
  Settle();
  EXPECT_TRUE(home->mCanClick);
}

// --- the rotate unlock

struct UnlockCase {
  int stars;
  bool unlocks;
};

class HomeRotateUnlock : public UIHomeTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(HomeRotateUnlock, ThirtyStarsShakeTheLockAndOpenTheVariantThreeAndAHalfSecondsLater) {
  const UnlockCase& c = GetParam();
  Start({.loginToday = true, .stars = c.stars});
  // The controller's own first show is cut short, so the wait starts at a known moment.
  home->Close(false, false, nullptr);
  Vec3 lockAt = home->mRotateLock->localPosition();
  ShowHomeAndWait();
  ASSERT_TRUE(home->mRotateLock->activeSelf());
  EXPECT_EQ(home->mUnlockAnim->enabled(), c.unlocks);

  Seconds(UIHome::kRotateUnlockSeconds - 0.1);
  EXPECT_TRUE(LockedRotate());
  EXPECT_FALSE(control->uiTipRotateUnLock->IsShow());

  Seconds(0.2);
  EXPECT_EQ(LockedRotate(), !c.unlocks);
  EXPECT_EQ(control->uiTipRotateUnLock->IsShow(), c.unlocks);
  EXPECT_EQ(home->mRotateLock->activeSelf(), !c.unlocks);
  EXPECT_EQ(Stored("DataGameModeLockSave").find("\"rotateLock\":false") != std::string::npos,
            c.unlocks);
  // The shake ends where the lock stood.
  Vec3 lockNow = home->mRotateLock->localPosition();
  EXPECT_FLOAT_EQ(lockNow.x, lockAt.x);
  EXPECT_FLOAT_EQ(lockNow.y, lockAt.y);
}

INSTANTIATE_TEST_SUITE_P(Stars, HomeRotateUnlock,
                         ::testing::Values(UnlockCase{0, false}, UnlockCase{29, false},
                                           UnlockCase{30, true}, UnlockCase{62, true}),
                         [](const ::testing::TestParamInfo<UnlockCase>& param) {
                           return std::to_string(param.param.stars) + "Stars";
                         });

TEST_F(UIHomeTest, LeavingTheHomeDuringTheWaitPutsTheUnlockOffUntilItsNextShow) {
  Start({.loginToday = true, .stars = 30});
  Vec3 lockAt = home->mRotateLock->localPosition();
  Settle();
  Press("UIHome/Play");
  ASSERT_FALSE(home->IsShow());
  Seconds(UIHome::kRotateUnlockSeconds + 1);
  EXPECT_TRUE(LockedRotate());
  EXPECT_FALSE(control->uiTipRotateUnLock->IsShow());

  // Cut off mid-shake, the lock must not keep the offset it had then.
  ShowHomeAndWait();
  Seconds(UIHome::kRotateUnlockSeconds + 0.1);
  EXPECT_FALSE(LockedRotate());
  EXPECT_TRUE(control->uiTipRotateUnLock->IsShow());
  EXPECT_FLOAT_EQ(home->mRotateLock->localPosition().x, lockAt.x);
  EXPECT_FLOAT_EQ(home->mRotateLock->localPosition().y, lockAt.y);

  // Once open it stays open, whatever later shows find.
  control->uiTipRotateUnLock->Close(false, false, nullptr);
  home->Close(false, false, nullptr);
  ShowHomeAndWait();
  EXPECT_FALSE(home->mRotateLock->activeSelf());
  EXPECT_FALSE(home->mUnlockAnim->enabled());
  Seconds(UIHome::kRotateUnlockSeconds + 0.1);
  EXPECT_FALSE(control->uiTipRotateUnLock->IsShow());
}

TEST_F(UIHomeTest, ANewDayAndTheUnlockOnOneShowPutTheUnlockNoticeAboveTheGift) {
  Start({.stars = 30});
  Settle();
  UITipDailyLogin* gift = Gift();
  ASSERT_NE(gift, nullptr);
  Seconds(UIHome::kRotateUnlockSeconds);
  ASSERT_TRUE(control->uiTipRotateUnLock->IsShow());
  ASSERT_TRUE(gift->IsShow());
  EXPECT_GT(ctx.DrawOrder(control->uiTipRotateUnLock->gameObject()),
            ctx.DrawOrder(gift->gameObject()));
}

// --- the buttons

struct ButtonCase {
  const char* button;
  bool locked;
  Define::GameMode mode;  // the controller's mode afterwards
  bool homeStays;
  const char* opens;  // the panel shown afterwards, if any
};

class HomeButtons : public UIHomeTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HomeButtons, EachWayOffTheHomeSetsItsModeAndClosesOrKeepsTheHome) {
  const ButtonCase& c = GetParam();
  Start({.loginToday = true, .stars = c.locked ? 0 : 40});
  if (!c.locked) DataGameProgress::Instance()->UnlockRotateMode();
  Settle();
  Chosen().gameMode =
      Define::GameMode::daily == c.mode ? Define::GameMode::normal : Define::GameMode::daily;
  Define::GameMode before = Chosen().gameMode;
  Press(std::string("UIHome/") + c.button);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(Chosen().gameMode, c.homeStays ? before : c.mode);
  EXPECT_EQ(home->IsShow(), c.homeStays);
  if (c.opens) {
    EXPECT_TRUE(Shown(c.opens)) << c.opens;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HomeButtons,
    ::testing::Values(ButtonCase{"Play", true, Define::GameMode::normal, false, nullptr},
                      ButtonCase{"DailyTask", true, Define::GameMode::daily, false, nullptr},
                      ButtonCase{"RotateMode", false, Define::GameMode::rotate, false, nullptr},
                      // Locked: the notice, and the mode is left alone.
                      ButtonCase{"RotateMode", true, Define::GameMode::rotate, true, "UITipLock"},
                      ButtonCase{"Option", true, Define::GameMode::normal, true, "UIOption"}),
    [](const ::testing::TestParamInfo<ButtonCase>& param) {
      return std::string(param.param.button) + (param.param.locked ? "Locked" : "Open");
    });

// --- the back key

enum class Over { Nothing, Options, Notice, Blocked };

std::string OverName(const ::testing::TestParamInfo<Over>& info) {
  const char* names[] = {"Alone", "UnderOptions", "UnderNotice", "Blocked"};
  return names[static_cast<int>(info.param)];
}

class HomeBackKey : public UIHomeTest, public ::testing::WithParamInterface<Over> {};

TEST_P(HomeBackKey, OffersToLeaveOnlyWithTheHomeAloneAndTakingPresses) {
  Over over = GetParam();
  Start({.loginToday = true});
  Settle();
  switch (over) {
    case Over::Nothing:
      break;
    case Over::Options:
      control->ShowOption(true, nullptr, nullptr);
      break;
    case Over::Notice:
      control->ShowTipLock(true, nullptr, nullptr);
      break;
    case Over::Blocked:
      home->mCanClick = false;
      break;
  }
  Settle();
  BackKey();
  EXPECT_EQ(quitWindow->IsShow(), over == Over::Nothing);
  EXPECT_TRUE(home->IsShow());
}

INSTANTIATE_TEST_SUITE_P(Cases, HomeBackKey,
                         ::testing::Values(Over::Nothing, Over::Options, Over::Notice,
                                           Over::Blocked),
                         OverName);

// On its way to the chapter menu the home no longer counts as open: the back key then offers no
// leaving, and the menu arrives as it would have.
TEST_F(UIHomeTest, TheBackKeyWhileTheHomeClosesOffersNoLeaving) {
  Start({.loginToday = true});
  Settle();
  Click("UIHome/Play");
  Frames(2);
  ASSERT_TRUE(home->IsShow());
  BackKey();
  EXPECT_FALSE(quitWindow->IsShow());
  EXPECT_FALSE(home->IsShow());
  EXPECT_TRUE(menu->IsShow());
  EXPECT_EQ(menu->uiLastDialog, home);
}

TEST_F(UIHomeTest, LeavingThroughTheQuitWindowSendsTheAppBackAndLeavesTheHomeShowing) {
  int sentBack = 0;
  ctx.SetMoveToBack([&sentBack] { ++sentBack; });
  Start({.loginToday = true});
  Settle();
  BackKey();
  ASSERT_TRUE(quitWindow->IsShow());
  // With the window up the back key closes it, and the home does not offer it again.
  BackKey();
  EXPECT_FALSE(quitWindow->IsShow());
  EXPECT_EQ(sentBack, 0);

  BackKey();
  ASSERT_TRUE(quitWindow->IsShow());
  Press("UIQuitWindow/uiExitBtn");
  EXPECT_EQ(sentBack, 1);
  EXPECT_FALSE(quitWindow->IsShow());
  EXPECT_TRUE(home->IsShow());
}

// --- the video for hints

TEST_F(UIHomeTest, TheVideoButtonTwiceMakesOneNoticeAndOneRequest) {
  struct Case {
    bool device;
    const char* notice;
    int requests;  // rewarded-video requests made
  };
  // Only the device has a configuration, so only there can a video be watched.
  const Case cases[] = {{false, "UITipVideoUnavailable", 0}, {true, "UITipVideoOpen", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    Context fresh;
    GameScene scene(fresh);
    scene.Start({.device = c.device, .loginToday = true});
    scene.Settle();
    LogCapture log;
    scene.Click("UIHome/WatchAds");
    scene.Frames(5);
    scene.Press("UIHome/WatchAds");
    EXPECT_TRUE(scene.Shown(c.notice));
    EXPECT_EQ(log.Count("AdSdk.Instance.canWatchVideo: "), 1);
    EXPECT_EQ(log.Count("adConfg.showRewardedVideo: "), c.requests);
    EXPECT_EQ(scene.Clicks(), 2);
  }
}

// --- badges and the share offer

TEST_F(UIHomeTest, TheAchievementBadgeCountsTheAchievementsReadyToClaim) {
  Start({.loginToday = true});
  Settle();
  EXPECT_FALSE(home->mAchievementNumObj->activeSelf());
  DataGameAchievement::Instance()->CheckFirstHint(1);
  home->Close(false, false, nullptr);
  ShowHomeAndWait();
  EXPECT_TRUE(home->mAchievementNumObj->activeSelf());
  EXPECT_EQ(home->mAchievementNumText->text, "1");
  home->UpdateAchievementData(0);
  EXPECT_FALSE(home->mAchievementNumObj->activeSelf());
}

// Answers every share at once with a completed share.
class CompletingShare final : public ShareDialog {
 public:
  int requests = 0;
  void Init() override {}
  void ShareLink(const std::string&, const std::string&, const std::string&,
                 const std::optional<std::string>&, Completion completion) override {
    ++requests;
    completion(ShareResult{});
  }
};

TEST_F(UIHomeTest, ACompletedShareHidesTheFreeHintsAtOnceAndTheNextDayBringsThemBack) {
  auto share = std::make_shared<CompletingShare>();
  Start({.loginToday = true});
  FBSdk::UseShareDialog(share);
  Settle();
  ASSERT_TRUE(home->mFreeHints->activeSelf());
  Press("UIHome/FBShare");
  EXPECT_EQ(share->requests, 1);
  EXPECT_FALSE(home->mFreeHints->activeSelf());
  EXPECT_TRUE(control->uiTipGetGiftAds->IsShow());

  control->uiTipGetGiftAds->Close(false, false, nullptr);
  home->Close(false, false, nullptr);
  ctx.clock().Set(*ParseDateTime("2026-12-23 09:00:00"));
  ShowHomeAndWait();
  EXPECT_TRUE(home->mFreeHints->activeSelf());
}

}  // namespace
}  // namespace hexfit
