/*
 * Turns the first star switched on into one rating. Each toggle's listener leads to StarMark,
 * which shares answered_ with CloseDialog, so whichever runs first takes the callback and the
 * other returns early until BeforeShow clears the flag. What the rate controller pays then decides
 * between the gift dialog and going straight on.
 */
#include "screens/engagement/ui_tip_rate.h"

#include "foundation/speaker.h"
#include "model/engagement/rate_controller.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "uikit/navigator.h"

namespace hexfit {

void UITipRate::Awake() {
  init = false;
  Init();
}

void UITipRate::Init() {
  // Every check comes before the first AddListener, so a failed pass leaves no listener that the
  // retry in BeforeShow would double.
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
  answered_ = false;
  if (!init) Init();
  if (mStars.empty()) return;
  // Switching a star off cannot count as a rating, since the Star handlers act only on true.
  for (Toggle* t : mStars) {
    if (t) t->SetIsOn(false);
  }
}

std::function<void()> UITipRate::TakeClickCallback() {
  // Swapping with an empty function is sure to leave the member empty, which a move does not
  // promise.
  std::function<void()> cb;
  cb.swap(onClickCallback);
  return cb;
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
  if (answered_) return;
  answered_ = true;
  LogInfo("Starnum: " + std::to_string(num));
  PlayClick();
  Close(true, false, [num, next = TakeClickCallback()] {
    // The rating and its hints are stored together; the gift dialog then shows them.
    RateController* rate = RateController::Instance();
    const int paid = rate ? rate->RewardRating(num) : 0;
    Navigator* nav = Navigator::Current();
    // The lambda is not mutable, so next is const and stays intact for the fallback if ShowGift
    // returns false.
    if (paid <= 0 || !nav ||
        !nav->ShowGift(paid, "Congratulations!\nThanks for your appraise!", next, nullptr)) {
      // No gift to show: the player must not be left without a way on.
      LogWarning("UITipRate: no gift dialog; continuing");
      if (next) next();
    }
  });
}

void UITipRate::CloseDialog() {
  if (answered_) return;
  answered_ = true;
  PlayClick();
  std::function<void()> next = TakeClickCallback();
  Close(true, true, nullptr);
  if (next) next();
}

void UITipRate::RemapReferences(const ReferenceMap& map) {
  UIDialog::RemapReferences(map);
  for (Toggle*& t : mStars) map.Fix(t);
}

}  // namespace hexfit
