// The base of every screen and pop-up: a panel under "Canvas" that is shown and hidden as a
// whole, plays its show and close animations, runs hooks around them, and remembers the dialog
// it was opened from so that closing can bring that one back (the chain of last dialogs).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/context.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

namespace hexfit {

class UIDialog : public Behaviour {
 public:
  // The panel's show animations in order; none when the layout gives it none.
  std::optional<std::vector<Tween*>> aniDialog;
  UIDialog* uiLastDialog = nullptr;
  bool ShowLast = false;
  std::function<void()> cbDialogShow;
  std::function<void()> cbDialogClose;

  // Makes a panel from "Prefabs/" + templateName (T's class name when empty) under `parent`,
  // stretched over it; nullptr (and an error line) when there is no such template.
  template <class T>
  static T* Create(GameObject& parent, const std::string& templateName = "") {
    std::string name = templateName.empty() ? T::StaticTypeName() : templateName;
    T* panel = InstantiateAs<T>(parent, "Prefabs/" + name);
    if (panel) Stretch(panel->gameObject());
    return panel;
  }

  bool IsShow() const;
  // Shown, but playing its close animation on the way out.
  bool IsClosing() const { return closing_ && IsShow(); }
  // How many dialogs are shown under the layout root "Canvas" this one lies on (its parent when
  // there is none), not counting those on their way out. Screens that must not act beneath
  // another dialog want exactly one: their own.
  int ShownDialogsOnCanvas() const;
  void Show(bool playAni, UIDialog* last, std::function<void()> callback);
  void Close(bool playAni, bool showlast, std::function<void()> callback);

  virtual void BeforeShow() {}
  virtual void AfterShow();
  virtual void AfterClose();
  // The back-key action.
  virtual void DoClose();
  // A notice that tells of a moment and goes by itself: once hidden under a list, it is not
  // brought back.
  virtual bool IsTimedNotice() const { return false; }

  // The per-frame step: the back key closes the dialog, unless it is closing already.
  void Update() override;
  void OnDisable() override;
  void RemapReferences(const ReferenceMap& map) override;

 protected:
  // The animations play from where they stand; `fromStart` first puts them at their start.
  Routine OnShow(bool fromStart);
  Routine OnClose();

 private:
  static void Stretch(GameObject& panel);

  bool closing_ = false;
  RoutineHandle closeRoutine_;
};

}  // namespace hexfit
