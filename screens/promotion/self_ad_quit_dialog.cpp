#include "screens/promotion/self_ad_quit_dialog.h"

#include "foundation/speaker.h"
#include "model/monetization/ad_sdk.h"
#include "model/promotion/self_ad.h"
#include "model/promotion/self_ad_tags.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/android_bridge.h"
#include "platform/services/log.h"
#include "platform/services/url_opener.h"

namespace hexfit {

void SelfAdQuitDialog::Awake() {
  appTagName = SelfAdTagNames();
  for (Button* cancel : {uiCloseBtn, uiMoreBtn}) {
    if (cancel) {
      cancel->onClick.AddListener([this] {
        PlayClick();
        onCancelBtn();
      });
    }
  }
  if (uiExitBtn) {
    uiExitBtn->onClick.AddListener([this] {
      PlayClick();
      OnExitBtn();
    });
  }
}

void SelfAdQuitDialog::SetAd(const SelfAdUnit& unit) {
  LogInfo("SetAd adUnit = " + OneLine(unit.assetName));
  adUnit = unit;
}

void SelfAdQuitDialog::ShowQuitDialog(std::function<void()> cb) {
  closeCb = std::move(cb);
  if (IsShow()) return;
  leaving_ = false;
  gameObject().SetActive(true);
  if (uiChild) uiChild->SetActive(false);
  if (uiAdTag) uiAdTag->gameObject().SetActive(false);
  load_ = {};
  if (aniDialog) {
    for (Tween* ani : *aniDialog) {
      if (ani) ani->Sample(0);
    }
  }
  gameObject().SetAsLastSibling();
  StartRoutine(ShowPicture());
}

Routine SelfAdQuitDialog::ShowPicture() {
  if (adUnit) {
    co_await LoadPromotionPicture(uiAdImage, adUnit->texutre, load_);
    if (!load_.error.empty()) LogInfo("SelfAdQuitDialog load error: " + OneLine(load_.error));
  }
  if (leaving_) co_return;  // closed while the picture was on its way
  if (adUnit && !load_.ok) {
    // No empty picture whose blank opens the store: the dialog goes unseen and the quit asks
    // again, for another picture or the plain quit window.
    if (SelfAd* selfAd = SelfAd::Existing()) selfAd->PictureFailed(adUnit->texutre);
    leaving_ = true;
    gameObject().SetActive(false);
    if (std::function<void()> cb = std::move(closeCb)) cb();
    if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowQuit();
    co_return;
  }
  if (uiChild) uiChild->SetActive(true);
  Show(true, nullptr, nullptr);
}

void SelfAdQuitDialog::onCancelBtn() {
  leaving_ = true;
  Close(true, true, closeCb);
}

void SelfAdQuitDialog::OnExitBtn() {
  onCancelBtn();
  if (AdSdk* sdk = AdSdk::Instance()) sdk->SentToBack();
  // With a bridge the task has been moved already; the front end's way as well would send the
  // app back twice.
  if (!context().bridge().IsAvailable()) context().MoveToBack();
}

void SelfAdQuitDialog::OnAdClick() {
  if (!adUnit) return;
  PlayClick();
  OpenOutsideUrl(adUnit->url);
}

void SelfAdQuitDialog::Update() {
  if (IsClosing() || leaving_) return;
  if (context().input().BackKeyDown()) {
    PlayClick();
    onCancelBtn();
  }
}

void SelfAdQuitDialog::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  map.Fix(uiAdImage);
  map.Fix(uiAdTag);
  map.Fix(uiCloseBtn);
  map.Fix(uiMoreBtn);
  map.Fix(uiExitBtn);
  map.Fix(uiChild);
}

}  // namespace hexfit
