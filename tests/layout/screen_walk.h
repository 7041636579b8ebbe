// A walk over every screen and pop-up the game shows, as the tour visits them, for the tests
// that look at all of them: at each stop the visitor gets the stop's name and may look at
// whatever is on the screen. Dialogs are shown through the controller as the game opens them
// and put away without animation between stops.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/shell/ui_tip_top.h"
#include "tests/support/game_world.h"
#include "uikit/ui_dialog.h"
#include "uikit/ui_scroll_rect_controller.h"

namespace hexfit::testing {

using Visit = std::function<void(const std::string& stop)>;

// The stops share one running game, so progress made at one shows at the later ones. The scene is
// held by reference and must outlive the walk, and Run expects it not yet started, since it calls
// Start itself.
class ScreenWalk {
 public:
  ScreenWalk(GameScene& g, Visit visit) : g_(g), visit_(std::move(visit)) {}

  void Run() {
    g_.Start();
    g_.Settle();
    Stop("login gift");
    g_.Seconds(4);
    Stop("login gift collected");
    g_.Press("UITipDailyLogin/OKBtn");
    // A short, fixed number of frames, to stop while the achievement notice is still up; the three
    // seconds after it let the notice go before the plain home is visited.
    g_.Frames(30);
    Stop("home with the achievement notice");
    g_.Seconds(3);
    Stop("home");
    // The order matters. Home shows the pop-up for the locked rotate mode, so it comes before
    // Brain, which unlocks that mode; Play opens level 13 after the wins in Chapters.
    Home();
    Rewards();
    Chapters();
    Play();
    Brain();
    Editor();
  }

 private:
  void Stop(const std::string& name) { visit_(name); }

  // Every dialog under the canvas put away at once, as the controller does at start.
  void HideAll() {
    for (UIDialog* d : g_.canvas->GetComponentsInChildren<UIDialog>(false)) {
      if (d->gameObject().activeSelf()) d->Close(false, false, nullptr);
    }
  }

  // Clears the screen, shows `under` without animation as the background, then runs `show` and
  // lets it settle before the visit. A null `under` leaves nothing beneath, for panels visited on
  // their own. The background is passed at each call because HideAll closes it too, and whatever
  // is shown stays open until the next HideAll.
  template <class F>
  void Over(UIDialog* under, const std::string& name, F show) {
    HideAll();
    if (under) under->Show(false, nullptr, nullptr);
    show();
    g_.Settle();
    Stop(name);
  }

  void Home() {
    UIControl& c = *g_.control;
    Over(g_.home, "options", [&] { c.ShowOption(true, nullptr, nullptr); });
    Over(g_.home, "rotate locked", [&] { c.ShowTipLock(true, nullptr, nullptr); });
    Over(g_.home, "video unavailable", [&] { c.ShowTipVideoUnavailable(true, nullptr, nullptr); });
    Over(g_.home, "video opening", [&] { c.ShowTipVideoOpen(true, nullptr, nullptr); });
    Over(g_.home, "progress not saved", [&] { c.ShowTipNoSave(true, nullptr, nullptr); });
    Over(g_.home, "quit window", [&] { g_.quitWindow->Show(true, nullptr, nullptr); });
  }

  void Rewards() {
    UIControl& c = *g_.control;
    Over(nullptr, "achievements", [&] { c.ShowAchievement(true, nullptr, nullptr); });
    Over(g_.achievement, "achievement info", [&] {
      c.ShowTipAchievement("First try", "Complete quest and <color=#64ff00>get 2 hints!</color>",
                           true, nullptr, nullptr);
    });
    Over(g_.achievement, "achievement gift", [&] { c.ShowGetGiftAchievement(2); });
    // A claimed row: its face says it is done.
    HideAll();
    c.ShowAchievement(true, nullptr, nullptr);
    g_.Settle();
    // Without this button the claim is skipped, and the stop below still takes place with the list
    // as it is.
    if (GameObject* claim = g_.Find("UIAchievement/UIAchievementItem1/OnClick")) {
      g_.Press(*claim);
      // Closes the list along with any dialog the claim opened, so the reopened list is seen by
      // itself.
      HideAll();
      c.ShowAchievement(true, nullptr, nullptr);
      g_.Settle();
    }
    Stop("achievements after a claim");
    Over(nullptr, "more games", [&] { c.uiMore->Show(true, nullptr, nullptr); });
    Over(nullptr, "daily puzzles", [&] { c.ShowDaily(true, nullptr, nullptr); });
    Over(g_.daily, "daily gift", [&] { c.ShowGift(3, "Congratulations!\nGot a gift!", {}, {}); });
    Over(g_.daily, "daily solved again", [&] { c.ShowGift(0, "", {}, {}); });
  }

  void Chapters() {
    UIControl& c = *g_.control;
    HideAll();
    g_.OpenMenu(Define::GameMode::normal);
    Stop("chapters");
    // Page indices start at zero, so 1 is the second page.
    g_.menu->mScrollController->MoveToPageIndex(1);
    g_.Settle();
    Stop("chapters page two");
    // These wins last for the rest of the walk: they fill the level list and put the chapter in
    // progress for the menu shown again below.
    g_.Win(Define::GameMode::normal, 1, 1, 12);
    HideAll();
    g_.OpenList(Define::GameMode::normal, 1);
    Stop("level list");
    Over(nullptr, "chapters with one in progress", [&] { c.ShowMenu(true, nullptr, nullptr); });
  }

  void Play() {
    UIControl& c = *g_.control;
    HideAll();
    g_.Play(Define::GameMode::normal, 1, 13);
    g_.Settle();
    Stop("level");
    Over(g_.game, "video for hints", [&] { c.ShowTipVideoAddHints(true, nullptr, nullptr); });
    Over(g_.game, "leave level", [&] { c.ShowTipQuit(true, nullptr, nullptr); });
    Over(g_.game, "score", [&] { c.ShowTipScore(true, nullptr, nullptr); });
    Over(g_.game, "rate", [&] { c.ShowTipRate(true, nullptr, nullptr); });
    Over(g_.game, "chapter banner", [&] {
      // The false only leaves out the animation, as in Over; the score panel is shown, and the
      // banner then appears with it already up.
      c.ShowTipScore(false, nullptr, nullptr);
      c.ShowTipTop(true, nullptr, nullptr);
      c.uiTipTop->SetDesc("Brain Mode");
    });
    Over(g_.game, "tenth level gift",
         [&] { c.ShowGift(1, "Congratulations!\nGot a gift!", {}, {}); });
  }

  void Brain() {
    UIControl& c = *g_.control;
    HideAll();
    g_.Progress().UnlockRotateMode();
    // Sets a fixed balance, so the Brain Mode stops do not depend on what earlier claims and gifts
    // added.
    g_.SetDiamonds(59);
    Over(g_.home, "brain mode open", [&] { c.uiTipRotateUnLock->Show(true, nullptr, nullptr); });
    HideAll();
    g_.OpenMenu(Define::GameMode::rotate);
    Stop("brain menu");
    Over(g_.brainMenu, "buy a chapter", [&] { c.ShowUnlock(2); });
    // Shown directly rather than through a failed purchase, so this stop does not depend on the
    // balance or a chapter's price.
    Over(g_.brainMenu, "not enough diamonds",
         [&] { c.uiTipNoDiamond->Show(true, nullptr, nullptr); });
    HideAll();
    g_.OpenList(Define::GameMode::rotate, 1);
    Stop("brain level list");
    HideAll();
    g_.Play(Define::GameMode::rotate, 1, 1);
    g_.Settle();
    Stop("brain level");
    Over(g_.game, "brain score", [&] { c.ShowTipScoreRotate(true, nullptr, nullptr); });
  }

  void Editor() {
    // A scene may have no editor; the walk then ends at the brain score, and a visitor cannot
    // count on an "editor" stop.
    if (!g_.editor) return;
    HideAll();
    g_.editor->Show(false, nullptr, nullptr);
    g_.Settle();
    Stop("editor");
  }

  GameScene& g_;
  Visit visit_;
};

}  // namespace hexfit::testing
