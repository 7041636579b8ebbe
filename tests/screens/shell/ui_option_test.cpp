#include "screens/shell/ui_option.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/data_setting.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/context.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "tests/support/game_world.h"

namespace hexfit {
namespace {

using testing::GameScene;
using testing::GameSetup;

class UIOptionTest : public testing::GameWorld {};

// The home as the player finds it on a later start that day, with the options opened over it.
void OpenOptions(GameScene& scene) {
  scene.Settle();
  scene.Press("UIHome/Option");
  ASSERT_TRUE(scene.option->IsShow());
}

void TapToggle(Toggle& toggle) {
  toggle.OnPointerClick(PointerEvent{});
}

TEST(OptionMusic, SwitchingMusicOffSilencesItAtOnceAndAcrossARestart) {
  std::shared_ptr<PreferenceStore> records = MakeMemoryPreferenceStore();
  GameSetup setup;
  setup.loginToday = true;
  {
    Context world;
    GameScene scene(world, records);
    scene.Start(setup);
    OpenOptions(scene);
    ASSERT_TRUE(scene.audio->IsMusicPlaying());
    ASSERT_TRUE(scene.option->ToggleMusic->isOn());
    TapToggle(*scene.option->ToggleMusic);
    // At once, not on a later frame.
    EXPECT_FALSE(scene.audio->IsMusicPlaying());
    EXPECT_FALSE(DataSetting::Instance()->GetGameMusic());
    EXPECT_NE(scene.Stored(DataSetting::SaveName).find("\"music\":false"), std::string::npos);
    // The home's title music on its next show keeps to the switch.
    scene.option->DoClose();
    scene.Settle();
    scene.home->Close(false, false, nullptr);
    scene.ShowHomeAndWait();
    EXPECT_FALSE(scene.audio->IsMusicPlaying());
  }
  {
    Context world;
    GameScene scene(world, records);
    scene.Start(setup);
    scene.Settle();
    EXPECT_FALSE(DataSetting::Instance()->GetGameMusic());
    EXPECT_FALSE(scene.audio->IsMusicPlaying());
    EXPECT_EQ(scene.audio->Count("music music_title"), 0);
    // The switch shows what is stored, and turning it back on starts the music.
    scene.Press("UIHome/Option");
    EXPECT_FALSE(scene.option->ToggleMusic->isOn());
    TapToggle(*scene.option->ToggleMusic);
    EXPECT_TRUE(scene.audio->IsMusicPlaying());
    EXPECT_TRUE(DataSetting::Instance()->GetGameMusic());
  }
}

TEST_F(UIOptionTest, TheSoundSwitchClicksBeforeItStoresSoOffClicksAndOnIsSilent) {
  Start({.loginToday = true});
  OpenOptions(*this);
  struct Step {
    bool turnsOn;
    int clicks;
  };
  for (Step step : {Step{false, 1}, Step{true, 0}, Step{false, 1}}) {
    SCOPED_TRACE(step.turnsOn ? "on" : "off");
    int before = Clicks();
    TapToggle(*option->ToggleSound);
    EXPECT_EQ(option->ToggleSound->isOn(), step.turnsOn);
    EXPECT_EQ(Clicks() - before, step.clicks);
    EXPECT_EQ(DataSetting::Instance()->GetGameSound(), step.turnsOn);
  }
}

TEST_F(UIOptionTest, TheSwitchesAreReadAndWiredOnceOnTheFirstShow) {
  Start({.loginToday = true});
  DataSetting::Instance()->SetGameSound(false);
  LogCapture log;
  OpenOptions(*this);
  EXPECT_FALSE(option->ToggleSound->isOn());
  EXPECT_TRUE(option->ToggleMusic->isOn());
  EXPECT_TRUE(log.Contains("ToggleSound is False"));
  EXPECT_TRUE(log.Contains("ToggleMusic is True"));
  // Shown again: no second handler, so one tap stores once and logs once.
  option->DoClose();
  Settle();
  Press("UIHome/Option");
  EXPECT_EQ(option->ToggleSound->onValueChanged.listenerCount(), 1u);
  EXPECT_EQ(option->ToggleMusic->onValueChanged.listenerCount(), 1u);
  log.Clear();
  TapToggle(*option->ToggleSound);
  EXPECT_EQ(log.Count("ToggleSound is True"), 1);
  EXPECT_TRUE(DataSetting::Instance()->GetGameSound());
}

TEST_F(UIOptionTest, TheShareButtonFollowsWhetherAShareCanStillPayOnEveryShow) {
  Start({.device = true, .loginToday = true});
  struct Visit {
    const char* clock;
    bool shareToday;  // a share succeeds before this visit
    bool shown;
  };
  const Visit visits[] = {
      {"2026-12-22 10:00:00", false, true},
      {"2026-12-22 11:00:00", true, false},
      {"2026-12-23 09:00:00", false, true},
  };
  Settle();
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.clock);
    ctx.clock().Set(*ParseDateTime(v.clock));
    if (v.shareToday) DataGameUser::Instance()->SetUserShareTime();
    LogCapture log;
    Press("UIHome/Option");
    EXPECT_EQ(option->FBShareBtn->activeSelf(), v.shown);
    // Every show of the options may bring the switch-menu ad.
    EXPECT_EQ(log.Count("Enter ShowSwitchMenuVideo"), 1);
    Press("UIOption/DoClose");
    EXPECT_FALSE(option->IsShow());
  }
}

TEST_F(UIOptionTest, OptionsWithoutTheirSwitchesShowAndCloseNormally) {
  Start({.loginToday = true});
  option->ToggleSound = nullptr;
  option->ToggleMusic = nullptr;
  OpenOptions(*this);
  EXPECT_TRUE(home->IsShow());
  BackKey();
  EXPECT_FALSE(option->IsShow());
  EXPECT_TRUE(home->IsShow());
  // The home takes the back key again now that it is alone.
  BackKey();
  EXPECT_TRUE(quitWindow->IsShow());
}

}  // namespace
}  // namespace hexfit
