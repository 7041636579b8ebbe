// The promotional quit dialog: what the back key on the home opens when a promoted app's picture
// is ready. It asks whether to leave, with the app's picture (a tap opens its store page); the
// exit button sends the game to the background, the other buttons and the back key stay.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/promotion/promotion_pictures.h"
#include "model/promotion/self_ad_data.h"
#include "uikit/ui_dialog.h"

namespace hexfit {

class Button;
class Image;

class SelfAdQuitDialog : public UIDialog {
  HEXFIT_COMPONENT(SelfAdQuitDialog)
 public:
  // Bound by the layout.
  Image* uiAdImage = nullptr;  // a tap on it is OnAdClick
  Image* uiAdTag = nullptr;    // not shown by this dialog
  Button* uiCloseBtn = nullptr;
  Button* uiMoreBtn = nullptr;  // stays, as the close button does
  Button* uiExitBtn = nullptr;
  GameObject* uiChild = nullptr;  // the content, hidden until the picture is ready

  std::vector<std::string> appTagName;
  std::function<void()> closeCb;
  std::optional<SelfAdUnit> adUnit;

  void SetAd(const SelfAdUnit& unit);
  void ShowQuitDialog(std::function<void()> cb);
  void OnAdClick();
  void OnExitBtn();
  void onCancelBtn();
  // Shown and not on its way out: the close callback (which brings the banner back) runs
  // before the panel hides, and must not find the dialog still in the way.
  bool IsShowing() const { return IsShow() && !leaving_; }

  void Awake() override;
  void Update() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine ShowPicture();
  PictureLoad load_;
  bool leaving_ = false;
};

}  // namespace hexfit
