// The daily login gift: the seven-day ladder with the days already collected in this cycle, and
// the day's gift, shown as soon as the dialog has appeared (hints shown, diamonds not). The gift
// and its achievement counts were credited with the login day itself (SetGift hands over what
// was paid); confirming announces the achievements it completed. It is made from the template
// "Prefabs/UITipDailyGift" for each new login day and destroyed once confirmed; the back key
// does nothing while it is up.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/progression/data_game_user.h"
#include "uikit/ui_dialog.h"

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
  // What the login day paid; shown once the dialog has appeared. Without one nothing is shown.
  void SetGift(DataGameUser::LoginDayGift gift);
  // The OK action: closes, announces the achievements the day completed, then removes the
  // dialog. Taps while it fades out do nothing.
  void OKBtn();

  void Awake() override;
  void AfterShow() override;
  // The back key does nothing here.
  void Update() override {}
  void DoClose() override {}
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine MarkCollectedLater(int day);

  int paidHints_ = 0;
  std::vector<std::string> completedAchievements_;
  bool confirmed_ = false;
};

}  // namespace hexfit
