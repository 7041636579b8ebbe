// What a screen may ask of the application controller, and nothing more: show a panel, a gift
// or a notice, close one, refresh what other screens show, and the little the controller keeps
// for every screen (the layout root, the input kind, the pulse of hinted cells). Screens never
// reach each other directly; they come through here, or hear the model's signals.
//
// The controller installs itself as the context's navigator when it starts and takes itself out
// when it goes. A screen asks Navigator::Current() each time and does nothing when there is none
// (a world built without the controller, as tests do).
//
//   if (Navigator* nav = Navigator::Current()) nav->Show(Panel::menu, true, this, nullptr);
//
//   panels       HasPanel, Show, Close, IsShown, ShowUnlock, ShowTipAchievement, ShowDailyLogin,
//                ShowModeBanner
//   gifts        ShowGift, ShowGetGiftAchievement, ShowGetGiftReward, ShowRatePrompt: the model
//                has paid them; these only show
//   play screen  StartNewGame, ReStartGame
//   refreshes    UpdateAchievementData, UpdateItemState
//   shared       Canvas, DeviceType, HintAlpha
#pragma once

#include <functional>
#include <string>

#include "model/levels/define.h"

namespace hexfit {

class Context;
class GameObject;
class UIDialog;

// The long-lived panels a screen may open or close.
enum class Panel {
  home,
  menu,
  brainMenu,
  level,
  brainLevel,
  game,
  option,
  tipQuit,
  tipScore,
  tipScoreRotate,
  tipRate,
  tipTop,
  daily,
  achievement,
  tipLock,
  tipVideoUnavailable,
  tipVideoOpen,
  tipVideoAddHints,
  tipRotateUnLock,
  tipNoDiamond,
  tipGetGift,
  more,
};

class Navigator {
 public:
  using Callback = std::function<void()>;

  virtual ~Navigator() = default;

  // The running world's navigator; nullptr when there is none.
  static Navigator* Current();
  static void Install(Context& context, Navigator* navigator);
  // Takes `navigator` out only when it is the one installed.
  static void Remove(Context& context, const Navigator* navigator);

  // --- panels
  // The layout has the panel.
  virtual bool HasPanel(Panel panel) const = 0;
  // Shows it as the controller's show operation for it does (the dialog sound first for the
  // result dialogs, the rate prompt and the gift dialog); nothing when the layout lacks it.
  virtual void Show(Panel panel, bool playAni, UIDialog* last, Callback cb) = 0;
  // The same with another panel as the one to return to.
  virtual void Show(Panel panel, bool playAni, Panel last, Callback cb) = 0;
  virtual void Close(Panel panel, bool playAni, bool showlast, Callback cb) = 0;
  // Shown on the canvas now (an open dialog that another screen has hidden is not).
  virtual bool IsShown(Panel panel) const = 0;
  // The rotate mode's purchase offer for `modeId`.
  virtual void ShowUnlock(int modeId) = 0;
  virtual void ShowTipAchievement(const std::string& title, const std::string& desc, bool playAni,
                                  UIDialog* last, Callback cb) = 0;
  // The login gift of the day just counted; `cb` runs once it has appeared (or at once when
  // there is none to show).
  virtual void ShowDailyLogin(bool playAni, UIDialog* last, Callback cb) = 0;
  // The top notice, animated, with `desc` (a mode's name, or the rotate variant's).
  virtual void ShowModeBanner(const std::string& desc) = 0;

  // --- gifts, paid by the model before they are shown
  // The gift dialog with `giftnum` hints and `desc`; `shown` runs once it has appeared,
  // `confirmed` once after OK. False when there is no gift dialog (the caller goes on).
  virtual bool ShowGift(int giftnum, const std::string& desc, Callback confirmed,
                        Callback shown) = 0;
  virtual void ShowGetGiftAchievement(int giftnum) = 0;
  virtual void ShowGetGiftReward(int giftnum) = 0;
  // The rate prompt; `done` runs once when the player is through with it (rated and took the
  // gift, or closed it). False when there is no rate prompt (the caller goes on).
  virtual bool ShowRatePrompt(Callback done) = 0;

  // --- the play screen, on the level the play state holds
  virtual void StartNewGame() = 0;
  virtual void ReStartGame() = 0;

  // --- refreshes of what other screens show
  // Every achievements badge counts the achievements ready to claim again.
  virtual void UpdateAchievementData() = 0;
  // A list screen's cards (the mode menus, the level lists) show the records again.
  virtual void UpdateItemState(Panel panel) = 0;

  // --- kept for every screen
  // The layout root "Canvas" the panels lie on; nullptr when there is none.
  virtual GameObject* Canvas() const = 0;
  // Input kind for pieces and cells.
  virtual Define::DeviceType DeviceType() const = 0;
  // The pulsing alpha of hinted cells (0.2 to 0.6 once running).
  virtual float HintAlpha() const = 0;
};

}  // namespace hexfit
