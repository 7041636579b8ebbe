// The rate prompt: five star toggles and a close button. Any star closes it, records the
// rating and hands over to a gift of two hints; the back key is ignored while it is open.
#pragma once

#include <functional>
#include <vector>

#include "shell/ui_dialog.h"

namespace hexfit {

class Toggle;

class UITipRate : public UIDialog {
  HEXFIT_COMPONENT(UITipRate)
 public:
  // One to five stars, in this order; bound by the layout.
  std::vector<Toggle*> mStars;
  bool init = false;
  // What runs when the prompt is done (rated and gift taken, or closed).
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
};

}  // namespace hexfit
