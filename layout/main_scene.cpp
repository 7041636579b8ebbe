#include "layout/main_scene.h"

#include "engagement/ui_tip_rate.h"
#include "layout/dialog_layouts.h"
#include "layout/game_layout.h"
#include "layout/home_layout.h"
#include "layout/menu_layouts.h"
#include "layout/reward_layouts.h"
#include "layout/widgets.h"
#include "rewards/ui_tip_get_gift.h"
#include "shell/ui_control.h"
#include "shell/ui_tip_rotate_item_unlock.h"
#include "shell/ui_tip_rotate_unlock.h"
#include "shell/ui_tip_score.h"
#include "shell/ui_tip_top.h"
#include "shell/ui_tip_video_add_hints.h"

namespace hexfit {

UIControl& BuildMainScene(GameObject& root) {
  GameObject& canvas = ui::MakeCanvas(root, "Canvas");
  ui::AddImage(canvas, "Background", "background", {0, 0}, {720, 1280});
  auto& control = canvas.AddComponent<UIControl>();
  control.canvas = &canvas;

  // Sibling order is draw order: screens first, then the pop-ups that lie over them. The two
  // banners (a new achievement, a chapter opened) bring themselves to the front as they show,
  // and the login gift, made at run time, comes last of all.
  control.uiLogin = &BuildLogin(canvas);
  control.uihome = &BuildHome(canvas);
  control.uimenu = &BuildMenu(canvas);
  control.uiBrainMenu = &BuildBrainMenu(canvas);
  control.uilevel = &BuildLevel(canvas);
  control.uiBrainLevel = &BuildBrainLevel(canvas);
  control.uiDaily = &BuildDaily(canvas);
  control.uigame = &BuildGame(canvas);
  control.uiAchievement = &BuildAchievement(canvas);
  control.uioption = &BuildOption(canvas);
  control.uitipquit = &BuildTipQuit(canvas);
  control.uiTipRotateUnLock = &BuildTipRotateUnLock(canvas);
  control.uiTipRotateItemUnlock = &BuildTipRotateItemUnlock(canvas);
  control.uitipscore = &BuildTipScore(canvas);
  control.uiTipRotateScore = &BuildTipRotateScore(canvas);
  control.uiTipRate = &BuildTipRate(canvas);
  control.uiTipGetGift = &BuildTipGetGift(canvas, "UITipGetGift");
  control.uiTipGetGiftAchievement = &BuildTipGetGift(canvas, "UITipGetGiftAchievement");
  control.uiTipGetGiftReward = &BuildTipGetGift(canvas, "UITipGetGiftReward");
  control.uiTipGetGiftAds = &BuildTipGetGift(canvas, "UITipGetGiftAds");
  control.uiTipAchievement = &BuildTipAchievement(canvas);
  control.uiQuitWindow = &BuildQuitWindow(canvas);
  control.uiTipTopNewAchievement = &BuildTipTopNewAchievement(canvas);
  control.uiTipTop = &BuildTipTop(canvas);
  control.uiTipLock = &BuildTipLock(canvas);
  control.uiTipVideoUnavailable = &BuildTipVideoUnavailable(canvas);
  control.uiTipVideoOpen = &BuildTipVideoOpen(canvas);
  control.uiTipVideoAddHints = &BuildTipVideoAddHints(canvas);
  control.uiTipNoDiamond = &BuildTipNoDiamond(canvas);
  return control;
}

}  // namespace hexfit
