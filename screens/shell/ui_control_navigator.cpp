// What the controller does for the screens as their Navigator: the panels by name, the gift
// dialog and the rate prompt with the callbacks of the flow that opens them, the play screen's
// next level, and the refreshes one screen asks for another.
#include <string>
#include <utility>

#include "screens/engagement/ui_tip_rate.h"
#include "screens/puzzle/ui_game.h"
#include "screens/rewards/ui_achievement.h"
#include "screens/rewards/ui_daily.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_brain_level.h"
#include "screens/shell/ui_brain_menu_vertical.h"
#include "screens/shell/ui_control.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_level.h"
#include "screens/shell/ui_menu_vertical.h"
#include "screens/shell/ui_option.h"
#include "screens/shell/ui_tip_quit.h"
#include "screens/shell/ui_tip_rotate_unlock.h"
#include "screens/shell/ui_tip_score.h"
#include "screens/shell/ui_tip_top.h"

namespace hexfit {

// Turns a panel's name into the dialog bound to it. The answer is nullptr both for a panel the
// layout left out and for a name with no case here, so callers test the pointer and need not tell
// the two apart. HasPanel, Close, IsShown and both forms of Show rest on this table: a new Panel
// value needs a case here before they can find it.
UIDialog* UIControl::PanelOf(Panel panel) const {
  switch (panel) {
    case Panel::home:
      return uihome;
    case Panel::menu:
      return uimenu;
    case Panel::brainMenu:
      return uiBrainMenu;
    case Panel::level:
      return uilevel;
    case Panel::brainLevel:
      return uiBrainLevel;
    case Panel::game:
      return uigame;
    case Panel::option:
      return uioption;
    case Panel::tipQuit:
      return uitipquit;
    case Panel::tipScore:
      return uitipscore;
    case Panel::tipScoreRotate:
      return uiTipRotateScore;
    case Panel::tipRate:
      return uiTipRate;
    case Panel::tipTop:
      return uiTipTop;
    case Panel::daily:
      return uiDaily;
    case Panel::achievement:
      return uiAchievement;
    case Panel::tipLock:
      return uiTipLock;
    case Panel::tipVideoUnavailable:
      return uiTipVideoUnavailable;
    case Panel::tipVideoOpen:
      return uiTipVideoOpen;
    case Panel::tipVideoAddHints:
      return uiTipVideoAddHints;
    case Panel::tipRotateUnLock:
      return uiTipRotateUnLock;
    case Panel::tipNoDiamond:
      return uiTipNoDiamond;
    case Panel::tipGetGift:
      return uiTipGetGift;
    case Panel::more:
      return uiMore;
  }
  return nullptr;
}

bool UIControl::HasPanel(Panel panel) const {
  return PanelOf(panel) != nullptr;
}

// Five panels go through their own show operation, so whatever that operation adds also happens
// when a screen asks by name; the others go straight to ShowPanel. Each of the five cases returns,
// because cb has been moved away and a second show below would pass on an emptied callback.
void UIControl::Show(Panel panel, bool playAni, UIDialog* last, Callback cb) {
  switch (panel) {
    case Panel::tipScore:
      ShowTipScore(playAni, last, std::move(cb));
      return;
    case Panel::tipScoreRotate:
      ShowTipScoreRotate(playAni, last, std::move(cb));
      return;
    case Panel::tipRate:
      ShowTipRate(playAni, last, std::move(cb));
      return;
    case Panel::tipGetGift:
      ShowTipGetGift(playAni, last, std::move(cb));
      return;
    case Panel::tipVideoAddHints:
      ShowTipVideoAddHints(playAni, last, std::move(cb));
      return;
    case Panel::tipRotateUnLock:
      // A login gift made on the same show of the home lies above every panel of the layout;
      // the notice comes later and must be seen over it.
      if (uiTipRotateUnLock) uiTipRotateUnLock->gameObject().SetAsLastSibling();
      // Leaves the switch instead of returning: the lines above only change the drawing order, and
      // the panel is still shown by the common call below.
      break;
    default:
      break;
  }
  ShowPanel(PanelOf(panel), playAni, last, std::move(cb));
}

// A last panel that isn't bound becomes nullptr, the same as naming no last dialog at all.
void UIControl::Show(Panel panel, bool playAni, Panel last, Callback cb) {
  Show(panel, playAni, PanelOf(last), std::move(cb));
}

// Without the panel nothing is closed and cb is dropped uncalled, so a caller whose next step
// hangs on cb should ask HasPanel first.
void UIControl::Close(Panel panel, bool playAni, bool showlast, Callback cb) {
  if (UIDialog* dialog = PanelOf(panel)) dialog->Close(playAni, showlast, std::move(cb));
}

bool UIControl::IsShown(Panel panel) const {
  UIDialog* dialog = PanelOf(panel);
  return dialog && dialog->gameObject().activeInHierarchy();
}

void UIControl::ShowModeBanner(const std::string& desc) {
  ShowTipTop(true, nullptr, nullptr);
  if (uiTipTop) uiTipTop->SetDesc(desc);
}

// The two callbacks take different ways: shown goes with the show operation, confirmed is left on
// the dialog for its click. On false neither is kept or called, and the caller has to carry on by
// itself.
bool UIControl::ShowGift(int giftnum, const std::string& desc, Callback confirmed, Callback shown) {
  if (!uiTipGetGift) return false;
  ShowTipGetGift(true, nullptr, std::move(shown));
  uiTipGetGift->SetGiftText(giftnum, desc);
  uiTipGetGift->SetClickCallback(std::move(confirmed));
  return true;
}

// True means that done now belongs to the prompt; on false it is never called, so the caller must
// go on without it.
bool UIControl::ShowRatePrompt(Callback done) {
  if (!uiTipRate) return false;
  ShowTipRate(true, nullptr, nullptr);
  uiTipRate->SetClickCallback(std::move(done));
  return true;
}

void UIControl::StartNewGame() {
  if (uigame) uigame->StartNewGame();
}

void UIControl::ReStartGame() {
  if (uigame) uigame->ReStartGame();
}

// Uses the typed fields, not PanelOf, because a plain UIDialog pointer doesn't give the concrete
// screen's refresh. Names other than these four are ignored.
void UIControl::UpdateItemState(Panel panel) {
  switch (panel) {
    case Panel::menu:
      if (uimenu) uimenu->UpdateItemState();
      break;
    case Panel::brainMenu:
      if (uiBrainMenu) uiBrainMenu->UpdateItemState();
      break;
    case Panel::level:
      if (uilevel) uilevel->UpdateItemState();
      break;
    case Panel::brainLevel:
      if (uiBrainLevel) uiBrainLevel->UpdateItemState();
      break;
    default:
      break;
  }
}

}  // namespace hexfit
