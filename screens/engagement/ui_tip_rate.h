// The rate prompt: five star toggles and a close button. Any star closes it, records the
// rating and pays the gift of two hints in one commit, then shows that gift; the back key is
// ignored while it is open. The prompt answers one tap per showing: the first star or close
// takes the flow on, and taps while it fades out do nothing.
#pragma once

#include <functional>
#include <vector>

#include "uikit/ui_dialog.h"

namespace hexfit {

class Toggle;

class UITipRate : public UIDialog {
  HEXFIT_COMPONENT(UITipRate)
 public:
  // One to five stars, in this order; bound by the layout.
  std::vector<Toggle*> mStars;
  bool init = false;
  // What runs when the prompt is done (rated and gift taken, or closed); taken when it runs,
  // so it runs once.
  std::function<void()> onClickCallback;

  void SetClickCallback(std::function<void()> cb) { onClickCallback = std::move(cb); }
  void Init();
  void StarOne(bool ison);
  void StarTow(bool ison);
  void StarThree(bool ison);
  void StarFour(bool ison);
  void StarFive(bool ison);
  void StarMark(int num);
  void CloseDialog();  // bound to the button named "CloseDialog"

  void Awake() override;
  void BeforeShow() override;
  void DoClose() override {}
  void RemapReferences(const ReferenceMap& map) override;

 private:
  // The callback, cleared.
  std::function<void()> TakeClickCallback();
  bool answered_ = false;
};

}  // namespace hexfit
