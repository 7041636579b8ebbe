// The reward screens in a main scene of their own: the controller with the daily puzzles screen,
// the play screen, the achievements screen, the gift dialogs, the achievement notices and the
// mode banner, all built by the game's layout code. The level catalogue is read only by tests
// that play.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "layout/dialog_layouts.h"
#include "layout/game_layout.h"
#include "layout/image_set.h"
#include "layout/reward_layouts.h"
#include "layout/sound_library.h"
#include "layout/widgets.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/services/audio.h"
#include "platform/services/clock.h"
#include "progression/data_game_achievement.h"
#include "progression/data_game_user.h"
#include "puzzle/data_level_csv.h"
#include "puzzle/ui_game.h"
#include "rewards/ui_achievement.h"
#include "rewards/ui_achievement_item.h"
#include "rewards/ui_daily.h"
#include "rewards/ui_tip_achievement.h"
#include "rewards/ui_tip_daily_login.h"
#include "rewards/ui_tip_get_gift.h"
#include "rewards/ui_tip_top_new_achievement.h"
#include "shell/ui_control.h"
#include "shell/ui_tip_top.h"
#include "tests/support/world.h"

namespace hexfit::testing {

class RewardsWorld : public World {
 protected:
  UIControl* control = nullptr;
  GameObject* canvas = nullptr;
  UIDaily* daily = nullptr;
  UIGame* game = nullptr;
  UIAchievement* achievement = nullptr;
  UITipAchievement* tipAchievement = nullptr;
  UITipTopNewAchievement* notice = nullptr;

  // Tests that play a level read the catalogue first.
  virtual bool NeedsLevels() const { return false; }

  void SetUp() override {
    // The day the scripts use too; a test moves it on with NextDay.
    ctx.SetClock(MakeFixedClock(DateTime{2026, 12, 22, 9, 0, 0, 2}));
    ctx.SetAudio(std::make_unique<SilentAudio>());
    LoadUiImageSet(ctx.resources());
    LoadSounds(ctx.resources());
    if (NeedsLevels()) {
      DataLevelCsv* levels = DataLevelCsv::Instance();
      levels->InitPartOne();
      levels->InitPartTwo();
      levels->InitPartThree();
      levels->InitPartSix();  // the daily puzzles
    }
    ctx.BeginBuild();
    canvas = &ui::MakeCanvas(ctx.SceneRoot(), "Canvas");
    control = &canvas->AddComponent<UIControl>();
    control->canvas = canvas;
    // In the main scene's draw order.
    daily = &BuildDaily(*canvas);
    control->uiDaily = daily;
    game = &BuildGame(*canvas);
    achievement = &BuildAchievement(*canvas);
    control->uiAchievement = achievement;
    control->uitipscore = &BuildTipScore(*canvas);
    control->uiTipGetGift = &BuildTipGetGift(*canvas, "UITipGetGift");
    control->uiTipGetGiftAchievement = &BuildTipGetGift(*canvas, "UITipGetGiftAchievement");
    tipAchievement = &BuildTipAchievement(*canvas);
    control->uiTipAchievement = tipAchievement;
    notice = &BuildTipTopNewAchievement(*canvas);
    control->uiTipTopNewAchievement = notice;
    control->uiTipTop = &BuildTipTop(*canvas);
    ctx.EndBuild();
    // The managers start as the game starts them; the user's start credits the 5 starting
    // diamonds towards the diamond achievements.
    DataGameUser::Instance();
    Frames(1);
    ASSERT_EQ(gUIControl(), control);
    // Handed over after the controller's start: without a home it would open a level itself.
    control->uigame = game;
    game->Close(false, false, nullptr);
  }

  void NextDay() {
    DateTime now = ctx.clock().Local();
    now.day += 1;  // the tests stay inside one month
    ctx.clock().Set(now);
  }

  static DataGameUser& User() { return *DataGameUser::Instance(); }
  static DataGameAchievement& Achievements() { return *DataGameAchievement::Instance(); }
  int Hints() { return User().GetDataGameUser().tipGifts; }
  int Diamonds() { return User().GetDataGameUser().coins; }

  GameObject* Find(const std::string& path) { return ctx.FindPath(path); }
  GameObject& Object(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
  }
  std::string TextOf(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    if (!o || !o->GetComponent<Text>()) {
      ADD_FAILURE() << "no text " << path;
      return "";
    }
    return o->GetComponent<Text>()->text;
  }
  bool Shown(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    return o && o->activeInHierarchy();
  }
  // Presses a shown button as a tap would (without the frames a tap takes).
  void Click(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << "cannot press " << path;
    Button* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path;
    b->onClick.Invoke();
  }
  void Press(const std::string& path) {
    Click(path);
    Settle();
  }
  void BackKey() {
    ctx.input().FeedKey(Key::Back);
    Frames(1);
    Settle();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Long enough for any show or close animation and the waits chained to them.
  void Settle() { Frames(40); }
};

}  // namespace hexfit::testing
