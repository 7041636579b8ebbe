/*
 * Turns a tap on one of five star toggles into a rating, then passes control on through a chain of
 * callbacks. A toggle switched on reaches StarMark, which closes the prompt; the close callback
 * submits the rating and opens the gift dialog, whose click finally runs onClickCallback. The
 * close button skips rating and gift and runs onClickCallback directly.
 */
#include "engagement/ui_tip_rate.h"

#include "engagement/rate_controller.h"
#include "foundation/speaker.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "rewards/ui_tip_get_gift.h"
#include "shell/ui_control.h"

namespace hexfit {

void UITipRate::Awake() {
  init = false;
  Init();
}

void UITipRate::Init() {
  // All five toggles are checked before any listener is added, so a failed attempt leaves nothing
  // attached and BeforeShow can retry without doubling handlers.
  if (mStars.size() != 5) return;
  for (Toggle* t : mStars) {
    if (!t) return;
  }
  mStars[0]->onValueChanged.AddListener([this](bool on) { StarOne(on); });
  mStars[1]->onValueChanged.AddListener([this](bool on) { StarTow(on); });
  mStars[2]->onValueChanged.AddListener([this](bool on) { StarThree(on); });
  mStars[3]->onValueChanged.AddListener([this](bool on) { StarFour(on); });
  mStars[4]->onValueChanged.AddListener([this](bool on) { StarFive(on); });
  init = true;
}

void UITipRate::BeforeShow() {
  if (!init) Init();
  if (mStars.empty()) return;
  for (Toggle* t : mStars) {
    // Clears the previous choice so that the same star can switch on again; the star handlers
    // ignore a change to false.
    if (t) t->SetIsOn(false);
  }
}

void UITipRate::StarOne(bool ison) {
  if (ison) StarMark(1);
}
void UITipRate::StarTow(bool ison) {
  if (ison) StarMark(2);
}
void UITipRate::StarThree(bool ison) {
  if (ison) StarMark(3);
}
void UITipRate::StarFour(bool ison) {
  if (ison) StarMark(4);
}
void UITipRate::StarFive(bool ison) {
  if (ison) StarMark(5);
}

void UITipRate::StarMark(int num) {
  LogInfo("Starnum: " + std::to_string(num));
  PlayClick();
  // Both this callback and the gift's click handler capture this, so the prompt must outlive its
  // own closing.
  Close(true, false, [this, num] {
    if (RateController* rate = RateController::Instance()) rate->Rate(num);
    UIControl* control = gUIControl();
    if (!control || !control->uiTipGetGift) {
      // No gift dialog to wait for: the player must not be left without a way on.
      LogWarning("UITipRate: no gift dialog; continuing");
      if (onClickCallback) onClickCallback();
      return;
    }
    control->ShowTipGetGift(true, nullptr, nullptr);
    control->uiTipGetGift->SetGiftText(2, "Congratulations!\nThanks for your appraise!");
    control->uiTipGetGift->SetClickCallback([this] {
      if (onClickCallback) onClickCallback();
    });
  });
}

void UITipRate::CloseDialog() {
  PlayClick();
  Close(true, true, nullptr);
  // Runs once Close returns, not from a close callback as in StarMark.
  if (onClickCallback) onClickCallback();
}

void UITipRate::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  for (Toggle*& t : mStars) map.Fix(t);
}

}  // namespace hexfit
