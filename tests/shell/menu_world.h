// The controller with the two mode menus, the two level lists and the pop-ups they open (the
// rotate unlock dialog, the not-enough-diamonds notice, a notice to lay over them), built by the
// game's own layout code; a plain stand-in plays the home the menus return to.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "layout/dialog_layouts.h"
#include "layout/home_layout.h"
#include "layout/image_set.h"
#include "layout/menu_layouts.h"
#include "layout/sound_library.h"
#include "layout/widgets.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/engine/scroll_view.h"
#include "platform/services/audio.h"
#include "progression/data_game_progress.h"
#include "progression/data_game_user.h"
#include "shell/ui_brain_level.h"
#include "shell/ui_brain_menu_vertical.h"
#include "shell/ui_control.h"
#include "shell/ui_level.h"
#include "shell/ui_level_item.h"
#include "shell/ui_menu_item_vertical.h"
#include "shell/ui_menu_vertical.h"
#include "shell/ui_option.h"
#include "shell/ui_scroll_rect_controller.h"
#include "shell/ui_tip_rotate_item_unlock.h"
#include "tests/support/world.h"

namespace hexfit::testing {

// A screen with no rules of its own: the home the menus go back to.
class StandInDialog : public UIDialog {
  HEXFIT_COMPONENT(StandInDialog)
};

class MenuWorld : public World {
 protected:
  UIControl* control = nullptr;
  GameObject* canvas = nullptr;
  SilentAudio* audio = nullptr;
  StandInDialog* home = nullptr;
  UIMenuVertical* menu = nullptr;
  UIBrainMenuVertical* brainMenu = nullptr;
  UILevel* level = nullptr;
  UIBrainLevel* brainLevel = nullptr;

  void SetUp() override {
    auto sound = std::make_unique<SilentAudio>();
    audio = sound.get();
    ctx.SetAudio(std::move(sound));
    LoadUiImageSet(ctx.resources());
    LoadSounds(ctx.resources());
    ctx.BeginBuild();
    canvas = &ui::MakeCanvas(ctx.SceneRoot(), "Canvas");
    control = &canvas->AddComponent<UIControl>();
    control->canvas = canvas;
    home = &ui::AddStretched(*canvas, "Home").AddComponent<StandInDialog>();
    menu = &BuildMenu(*canvas);
    brainMenu = &BuildBrainMenu(*canvas);
    level = &BuildLevel(*canvas);
    brainLevel = &BuildBrainLevel(*canvas);
    control->uimenu = menu;
    control->uiBrainMenu = brainMenu;
    control->uilevel = level;
    control->uiBrainLevel = brainLevel;
    control->uioption = &BuildOption(*canvas);
    control->uiTipRotateItemUnlock = &BuildTipRotateItemUnlock(*canvas);
    control->uiTipNoDiamond = &BuildTipNoDiamond(*canvas);
    control->uiTipLock = &BuildTipLock(*canvas);
    ctx.EndBuild();
    Frames(1);
    ASSERT_EQ(gUIControl(), control);
    home->Show(false, nullptr, nullptr);
    Frames(1);
  }

  DataGameProgress& progress() { return *DataGameProgress::Instance(); }
  DataGameUser& user() { return *DataGameUser::Instance(); }
  void SetDiamonds(int n) { user().AddUserCoins(n - user().GetDataGameUser().coins); }

  // Finishes levels first..last of a mode and opens the one after, as winning them would. The
  // records are set directly: saving the catalogue after every level would only slow tests.
  void Win(Define::GameMode mode, int modeId, int first, int last) {
    const bool rotate = mode == Define::GameMode::rotate;
    auto& modes = rotate ? progress().dataRotateGameModeSave : progress().dataGameModeSave;
    auto& counts =
        rotate ? progress().dataRotateGameModeProgressSave : progress().dataGameModeProgressSave;
    auto& levels = modes.at(static_cast<size_t>(modeId - 1)).levels;
    for (int id = first; id <= last; ++id) {
      auto& state = levels.at(static_cast<size_t>(id - 1)).levelState;
      if (state != Define::LevelState::isFinish) ++counts.at(static_cast<size_t>(modeId - 1));
      state = Define::LevelState::isFinish;
    }
    if (last < static_cast<int>(levels.size())) {
      auto& next = levels[static_cast<size_t>(last)].levelState;
      if (next == Define::LevelState::isLock) next = Define::LevelState::unLock;
    }
  }

  // Opens the menu of that variant the way the home does.
  UIMenuVertical& OpenMenu(Define::GameMode mode) {
    control->gameMode = mode;
    UIMenuVertical& m = mode == Define::GameMode::rotate ? *brainMenu : *menu;
    m.Show(true, home, nullptr);
    Settle();
    return m;
  }
  // Opens the level list of a mode as choosing its card does.
  UILevel& OpenList(Define::GameMode mode, int modeId) {
    control->gameMode = mode;
    const DataGameModeSave* record = mode == Define::GameMode::rotate
                                         ? progress().GetRotateGameModeData(modeId)
                                         : progress().GetGameModeData(modeId);
    EXPECT_NE(record, nullptr);
    if (record) control->mPresentMode = *record;
    UILevel& l = mode == Define::GameMode::rotate ? *brainLevel : *level;
    UIDialog* from = mode == Define::GameMode::rotate ? static_cast<UIDialog*>(brainMenu) : menu;
    from->gameObject().SetActive(false);
    l.Show(true, from, nullptr);
    Settle();
    return l;
  }

  GameObject& Object(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
  }
  static bool Active(const GameObject* o) { return o && o->activeSelf(); }
  int Clicks() const {
    const auto& s = audio->OneShots();
    return static_cast<int>(std::count(s.begin(), s.end(), "click"));
  }
  // Presses a button as a tap would, then lets the dialogs settle.
  void Press(GameObject& button) {
    Button* b = button.GetComponent<Button>();
    ASSERT_NE(b, nullptr) << button.name();
    b->onClick.Invoke();
    Settle();
  }
  void BackKey() {
    ctx.input().FeedKey(Key::Back);
    Frames(1);
    Settle();
  }
  // A finger swiping across the middle of the page, through real input events.
  void Swipe(float dx) {
    Input& in = ctx.input();
    const Vec2 from = Screen({dx < 0 ? 250.0f : -250.0f, 0});
    const Vec2 to{from.x + dx, from.y};
    in.FeedMouseMove(from);
    in.FeedMouseDown(from);
    Frames(1);
    for (int k = 1; k <= 8; ++k) {
      in.FeedMouseMove(Lerp(from, to, static_cast<float>(k) / 8));
      Frames(1);
    }
    in.FeedMouseUp(to);
    Frames(10);
  }
  // Long enough for any show or close animation and the waits chained to them.
  void Settle() { Frames(40); }
};

}  // namespace hexfit::testing
