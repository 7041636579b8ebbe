// A main scene with the controller and the result, gift, rate and banner dialogs, built by the
// game's own layout code, but without the play screen: the dialogs' rules can be tested alone.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engagement/ui_tip_rate.h"
#include "layout/dialog_layouts.h"
#include "layout/image_set.h"
#include "layout/widgets.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "rewards/ui_tip_get_gift.h"
#include "shell/ui_control.h"
#include "shell/ui_tip_rotate_item_unlock.h"
#include "shell/ui_tip_rotate_unlock.h"
#include "shell/ui_tip_score.h"
#include "shell/ui_tip_top.h"
#include "tests/support/world.h"

namespace hexfit::testing {

class DialogWorld : public World {
 protected:
  UIControl* control = nullptr;
  GameObject* canvas = nullptr;

  void SetUp() override {
    LoadUiImageSet(ctx.resources());
    ctx.BeginBuild();
    canvas = &ui::MakeCanvas(ctx.SceneRoot(), "Canvas");
    control = &canvas->AddComponent<UIControl>();
    control->canvas = canvas;
    control->uiTipRotateUnLock = &BuildTipRotateUnLock(*canvas);
    control->uiTipRotateItemUnlock = &BuildTipRotateItemUnlock(*canvas);
    control->uitipscore = &BuildTipScore(*canvas);
    control->uiTipRotateScore = &BuildTipRotateScore(*canvas);
    control->uiTipRate = &BuildTipRate(*canvas);
    control->uiTipGetGift = &BuildTipGetGift(*canvas, "UITipGetGift");
    control->uiTipGetGiftAchievement = &BuildTipGetGift(*canvas, "UITipGetGiftAchievement");
    control->uiTipGetGiftReward = &BuildTipGetGift(*canvas, "UITipGetGiftReward");
    control->uiTipGetGiftAds = &BuildTipGetGift(*canvas, "UITipGetGiftAds");
    control->uiTipTop = &BuildTipTop(*canvas);
    ctx.EndBuild();
    Frames(1);
    ASSERT_EQ(gUIControl(), control);
  }

  GameObject& Object(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
  }
  std::string TextOf(const std::string& path) { return Object(path).GetComponent<Text>()->text; }
  bool Shown(const std::string& path) {
    GameObject* o = ctx.FindPath(path);
    return o && o->activeInHierarchy();
  }
  // Presses a button as a tap would and lets the frames run until the dialogs have settled.
  void Press(const std::string& path) {
    Button* b = Object(path).GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path;
    b->onClick.Invoke();
    Settle();
  }
  void BackKey() {
    ctx.input().FeedKey(Key::Back);
    Frames(1);
    Settle();
  }
  // Long enough for any show or close animation and the waits chained to them.
  void Settle() { Frames(60); }
};

}  // namespace hexfit::testing
