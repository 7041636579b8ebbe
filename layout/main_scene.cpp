/*
 * Assembles the whole scene by calling one builder per panel and storing the address of each
 * result in the controller. The canvas comes first, then its backdrop and the controller, then the
 * panels in drawing order. Each builder receives the same canvas and hangs its panel under it, so
 * moving a call changes what covers what. A closing check walks the controller's members and
 * reports those still null, without stopping the scene from being returned.
 */
#include "layout/main_scene.h"

#include <string>

#include "layout/dialog_layouts.h"
#include "layout/editor_layout.h"
#include "layout/game_layout.h"
#include "layout/home_layout.h"
#include "layout/menu_layouts.h"
#include "layout/promotion_layouts.h"
#include "layout/reward_layouts.h"
#include "layout/widgets.h"
#include "platform/services/log.h"
#include "screens/engagement/ui_tip_rate.h"
#include "screens/promotion/self_ad_quit_dialog.h"
#include "screens/promotion/ui_more.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_tip_no_save.h"
#include "screens/shell/ui_tip_rotate_item_unlock.h"
#include "screens/shell/ui_tip_rotate_unlock.h"
#include "screens/shell/ui_tip_score.h"
#include "screens/shell/ui_tip_top.h"
#include "screens/shell/ui_tip_video_add_hints.h"

namespace hexfit {

// Works from a table of names and addresses kept by hand: a panel member added to the controller
// is checked only once it has a row here. It changes nothing in the controller, so it can be
// called at any time; with two members null it logs two lines and returns 2.
int LogUnboundPanels(const UIControl& control) {
  // The controller shows a missing panel as nothing at all, so a panel forgotten here would
  // only be noticed as a button that does nothing. The promotion window (uiAdInterstitial) is
  // made from its template when it is first needed.
  struct Member {
    const char* name;
    // Untyped because the panels are of many classes; it is only compared with null, never cast
    // back.
    const void* panel;
  };
  // Not static: the rows copy the pointers as they stand at this call, so a later call sees panels
  // bound in between.
  const Member members[] = {
      {"uiLogin", control.uiLogin},
      {"uihome", control.uihome},
      {"uimenu", control.uimenu},
      {"uiBrainMenu", control.uiBrainMenu},
      {"uilevel", control.uilevel},
      {"uiBrainLevel", control.uiBrainLevel},
      {"uigame", control.uigame},
      {"uioption", control.uioption},
      {"uitipquit", control.uitipquit},
      {"uitipscore", control.uitipscore},
      {"uiTipRotateScore", control.uiTipRotateScore},
      {"uiTipRate", control.uiTipRate},
      {"uiTipTop", control.uiTipTop},
      {"uiTipTopNewAchievement", control.uiTipTopNewAchievement},
      {"uiDaily", control.uiDaily},
      {"uiQuitWindow", control.uiQuitWindow},
      {"uiMore", control.uiMore},
      {"uiAdQuit", control.uiAdQuit},
      {"uiTipLock", control.uiTipLock},
      {"uiTipVideoUnavailable", control.uiTipVideoUnavailable},
      {"uiTipVideoOpen", control.uiTipVideoOpen},
      {"uiTipVideoAddHints", control.uiTipVideoAddHints},
      {"uiTipRotateUnLock", control.uiTipRotateUnLock},
      {"uiTipRotateItemUnlock", control.uiTipRotateItemUnlock},
      {"uiTipNoDiamond", control.uiTipNoDiamond},
      {"uiTipGetGift", control.uiTipGetGift},
      {"uiTipGetGiftAchievement", control.uiTipGetGiftAchievement},
      {"uiTipGetGiftReward", control.uiTipGetGiftReward},
      {"uiTipGetGiftAds", control.uiTipGetGiftAds},
      {"uiAchievement", control.uiAchievement},
      {"uiTipAchievement", control.uiTipAchievement},
      {"uiTipNoSave", control.uiTipNoSave},
      {"uiBlockEditor", control.uiBlockEditor},
  };
  int unbound = 0;
  for (const Member& m : members) {
    if (m.panel) continue;
    // The explicit string is needed, as two character pointers cannot be joined with +.
    LogError(std::string("MainScene: the controller's ") + m.name + " is not bound to a panel");
    ++unbound;
  }
  return unbound;
}

// The controller is added before any panel exists and its members are filled one by one, so code
// that runs while a panel is being built must not count on the panels assigned after it.
UIControl& BuildMainScene(GameObject& root) {
  GameObject& canvas = ui::MakeCanvas(root, "Canvas");
  // Added ahead of the panels, so it lies behind all of them; its width of 720 is that of one page
  // in the menus.
  ui::AddImage(canvas, "Background", "background", {0, 0}, {720, 1280});
  auto& control = canvas.AddComponent<UIControl>();
  control.canvas = &canvas;

  // Sibling order is draw order: screens first, then the pop-ups that lie over them. The two
  // banners (a new achievement, a chapter opened) bring themselves to the front as they show,
  // and the login gift, made at run time, comes last of all.
  control.uiLogin = &BuildLogin(canvas);
  control.uihome = &BuildHome(canvas);
  // The two menus and the two level lists each register the card templates they need before making
  // cards, and skip those already there, so their order here matters only for drawing.
  control.uimenu = &BuildMenu(canvas);
  control.uiBrainMenu = &BuildBrainMenu(canvas);
  control.uilevel = &BuildLevel(canvas);
  control.uiBrainLevel = &BuildBrainLevel(canvas);
  control.uiDaily = &BuildDaily(canvas);
  control.uigame = &BuildGame(canvas);
  control.uiBlockEditor = &BuildEditor(canvas);
  control.uiAchievement = &BuildAchievement(canvas);
  control.uiMore = &BuildMore(canvas);
  control.uioption = &BuildOption(canvas);
  control.uitipquit = &BuildTipQuit(canvas);
  control.uiTipRotateUnLock = &BuildTipRotateUnLock(canvas);
  control.uiTipRotateItemUnlock = &BuildTipRotateItemUnlock(canvas);
  control.uitipscore = &BuildTipScore(canvas);
  control.uiTipRotateScore = &BuildTipRotateScore(canvas);
  control.uiTipRate = &BuildTipRate(canvas);
  // One builder serves four members; the name passed in tells the panels apart, since their class
  // cannot.
  control.uiTipGetGift = &BuildTipGetGift(canvas, "UITipGetGift");
  control.uiTipGetGiftAchievement = &BuildTipGetGift(canvas, "UITipGetGiftAchievement");
  control.uiTipGetGiftReward = &BuildTipGetGift(canvas, "UITipGetGiftReward");
  control.uiTipGetGiftAds = &BuildTipGetGift(canvas, "UITipGetGiftAds");
  control.uiTipAchievement = &BuildTipAchievement(canvas);
  // Placed after the screens and pop-ups above, so the question of leaving the game covers them
  // when it opens.
  control.uiQuitWindow = &BuildQuitWindow(canvas);
  control.uiAdQuit = &BuildSelfAdQuitDialog(canvas);
  control.uiTipTopNewAchievement = &BuildTipTopNewAchievement(canvas);
  control.uiTipTop = &BuildTipTop(canvas);
  control.uiTipLock = &BuildTipLock(canvas);
  control.uiTipVideoUnavailable = &BuildTipVideoUnavailable(canvas);
  control.uiTipVideoOpen = &BuildTipVideoOpen(canvas);
  control.uiTipVideoAddHints = &BuildTipVideoAddHints(canvas);
  control.uiTipNoDiamond = &BuildTipNoDiamond(canvas);
  control.uiTipNoSave = &BuildTipNoSave(canvas);
  // Has to follow the last assignment, or panels not yet built would be reported as missing. The
  // count is dropped here: the log lines are the only sign.
  LogUnboundPanels(control);
  return control;
}

}  // namespace hexfit
