#include "uikit/ui_dialog.h"

#include <algorithm>

#include "foundation/speaker.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"

namespace hexfit {

void UIDialog::Stretch(GameObject& panel) {
  panel.SetLocalPosition({0, 0, 0});
  panel.SetLocalScale(1.0f);
  RectData& r = panel.rect();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  r.pivot = {0.5f, 0.5f};
}

bool UIDialog::IsShow() const {
  return gameObject().activeSelf();
}

int UIDialog::ShownDialogsOnCanvas() const {
  const GameObject* canvas = gameObject().parent();
  for (const GameObject* o = canvas; o; o = o->parent()) {
    if (o->name() == "Canvas") {
      canvas = o;
      break;
    }
  }
  if (!canvas) return IsShow() ? 1 : 0;
  int shown = 0;
  for (UIDialog* d : canvas->GetComponentsInChildren<UIDialog>()) {
    if (d->IsShow() && !d->IsClosing()) ++shown;
  }
  return shown;
}

void UIDialog::Show(bool playAni, UIDialog* last, std::function<void()> callback) {
  // Shown again on its way out, it turns back where it stands instead of starting over, and
  // the close it interrupts is called off: finishing, it would hide the dialog just shown and
  // go on with whatever was to follow the close.
  const bool wasShown = IsShow();
  if (closing_) {
    StopRoutine(closeRoutine_);
    closeRoutine_ = {};
    closing_ = false;
    cbDialogClose = nullptr;
  }
  gameObject().SetActive(true);
  BeforeShow();
  uiLastDialog = last;
  cbDialogShow = std::move(callback);
  if (playAni && aniDialog) {
    StartRoutine(OnShow(!wasShown));
  } else {
    AfterShow();
  }
}

void UIDialog::Close(bool playAni, bool showlast, std::function<void()> callback) {
  const bool animated = playAni && aniDialog && gameObject().activeInHierarchy();
  // Already on its way out: the close under way finishes as it was asked to, and its callback
  // (often the rest of a flow) runs once, not replaced by a later close's.
  if (animated && closing_) return;
  ShowLast = showlast;
  cbDialogClose = std::move(callback);
  if (animated) {
    closing_ = true;
    closeRoutine_ = StartRoutine(OnClose());
  } else {
    if (closing_) {
      StopRoutine(closeRoutine_);
      closeRoutine_ = {};
      closing_ = false;
    }
    AfterClose();
  }
}

Routine UIDialog::OnShow(bool fromStart) {
  float duration = 0;
  for (Tween* ani : *aniDialog) {
    if (!ani) continue;
    ani->SetEnabled(true);
    if (fromStart) ani->Sample(0);
    ani->PlayForward();
    duration = std::max(duration, ani->duration + ani->delay);
    co_await NextFrame();
  }
  LogInfo("OnShow duration = " + LogNumber(duration));
  co_await WaitSeconds(duration);
  AfterShow();
}

Routine UIDialog::OnClose() {
  float duration = 0;
  for (auto it = aniDialog->rbegin(); it != aniDialog->rend(); ++it) {
    Tween* ani = *it;
    if (!ani) continue;
    ani->SetEnabled(true);
    ani->PlayReverse();
    duration = std::max(duration, ani->duration + ani->delay);
    co_await NextFrame();
  }
  LogInfo("OnClose duration = " + LogNumber(duration));
  co_await WaitSeconds(duration);
  closing_ = false;
  closeRoutine_ = {};
  AfterClose();
}

void UIDialog::AfterShow() {
  if (cbDialogShow) {
    // Taken out first: the callback may show this dialog again with a new one.
    auto cb = cbDialogShow;
    cb();
  }
}

void UIDialog::AfterClose() {
  if (cbDialogClose) {
    auto cb = std::move(cbDialogClose);
    cbDialogClose = nullptr;
    cb();
  }
  if (uiLastDialog && ShowLast) uiLastDialog->Show(true, uiLastDialog->uiLastDialog, nullptr);
  gameObject().SetActive(false);
}

void UIDialog::DoClose() {
  PlayClick();
  Close(true, true, nullptr);
}

void UIDialog::Update() {
  if (closing_) return;
  if (context().input().BackKeyDown()) DoClose();
}

void UIDialog::OnDisable() {
  // Hidden, the close routine is gone with it; a later show starts afresh.
  closing_ = false;
  closeRoutine_ = {};
}

void UIDialog::RemapReferences(const ReferenceMap& map) {
  if (aniDialog) {
    for (Tween*& t : *aniDialog) map.Fix(t);
  }
  map.Fix(uiLastDialog);
  // A copy starts shown or hidden, never halfway out.
  closing_ = false;
  closeRoutine_ = {};
}

}  // namespace hexfit
