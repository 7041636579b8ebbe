#include "screens/engagement/ui_tip_rate.h"

#include "model/engagement/rate_controller.h"
#include "foundation/game_save_data.h"
#include "foundation/speaker.h"
#include "platform/engine/controls.h"
#include "platform/engine/game_object.h"
#include "platform/services/log.h"
#include "model/progression/data_game_user.h"
#include "screens/rewards/ui_tip_get_gift.h"
#include "screens/shell/ui_control.h"

namespace hexfit {
namespace {

// Hints for any rating.
constexpr int kRateGift = 2;

}  // namespace

void UITipRate::Awake() {
  init = false;
  Init();
}

void UITipRate::Init() {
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
  for (Toggle* t : mStars) {
    if (t) t->SetIsOn(false);
  }
}

std::function<void()> UITipRate::TakeClickCallback() {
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
  Close(true, false, [this, num, next = TakeClickCallback()] {
    UIControl* control = gUIControl();
    {
      // The rating and its two hints are stored together; the gift dialog then shows them.
      GameSaveData::Transaction commit;
      if (RateController* rate = RateController::Instance()) rate->Rate(num);
      if (DataGameUser* user = DataGameUser::Instance()) user->AddUserTipGifts(kRateGift);
    }
    if (!control || !control->uiTipGetGift) {
      // No gift dialog to wait for: the player must not be left without a way on.
      LogWarning("UITipRate: no gift dialog; continuing");
      if (next) next();
      return;
    }
    control->ShowTipGetGift(true, nullptr, nullptr);
    control->uiTipGetGift->SetGiftText(kRateGift, "Congratulations!\nThanks for your appraise!");
    control->uiTipGetGift->SetClickCallback(next);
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
