// The daily login gift: the seven-day ladder with the days already collected in this cycle, and
// the day's gift, credited as soon as the dialog has appeared (hints shown, diamonds not). It
// is made from the template "Prefabs/UITipDailyGift" for each new login day and destroyed once
// confirmed; the back key does nothing while it is up.
#pragma once

#include <array>

#include "shell/ui_dialog.h"

namespace hexfit {

class Button;
class Text;

class UITipDailyLogin : public UIDialog {
  HEXFIT_COMPONENT(UITipDailyLogin)
 public:
  static constexpr int kLadderDays = 7;
  // How long the gift stays up before the day is marked as collected.
  static constexpr double kMarkSeconds = 3.5;

  // Bound by the layout.
  std::array<GameObject*, kLadderDays> mGot{};  // marks of ladder days 1 to 7
  GameObject* mGifts = nullptr;
  GameObject* mGiftHint = nullptr;
  GameObject* mGiftDiamond = nullptr;  // kept hidden: diamonds are credited unseen
  Text* mGiftHintText = nullptr;
  Button* mOkBtn = nullptr;  // named "OKBtn"
  int mDate = 0;             // the ladder day shown, 1 to 7

  // What ladder day `day` gives; 0 for a day outside 1 to 7.
  static int DiamondsOfDay(int day);
  static int HintsOfDay(int day);

  void SetDate(int date);
  // The OK action: closes, adds the day to the achievements, then removes the dialog.
  void OKBtn();

  void Awake() override;
  void AfterShow() override;
  // The back key does nothing here.
  void Update() override {}
  void DoClose() override {}
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine MarkCollectedLater(int day);
};

}  // namespace hexfit
