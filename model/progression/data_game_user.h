// Everything the player owns or has done today: hints, diamonds, the login ladder, the daily
// puzzles and the day of the last rewarded share. It decides nothing about rewards; the model's
// reward operations (a win, a claim, a rating, a gift) add and the play screen spends through it,
// and every change is saved before the operation returns.
//
//   DataGameUser* user = DataGameUser::Instance();
//   if (user->GetDataGameUser().tipGifts > 0) user->AddUserTipGifts(-1);  // callers test balances
//   if (user->RollOverLoginDay()) ShowDailyLoginGift(user->GetContinuouseLoginTimes());
//
// A day is the day of the month of the device's local clock (TodayOfMonth): two moments are the
// same day exactly when their days of the month are equal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "model/progression/data_game_user_save.h"
#include "platform/engine/signal.h"

namespace hexfit {

class DataGameUser : public Singleton<DataGameUser> {
  HEXFIT_COMPONENT(DataGameUser)
 public:
  static constexpr const char* DataGameUserSaveName = "DataGameUserSave";
  static constexpr const char* DataFBShareSaveName = "DataFBShareSave";
  // Holds 1 once the diamond achievements have been credited with the balance of the time.
  static constexpr const char* DataUserFixAchievementTimesName = "DataUserFixAchievementTimes";

  DataGameUserSave dataGameUserSave;
  DataFBShareSave dataFBShareSave;

  // Raised with the new count after every change of tipGifts, once it is saved. Screens that
  // show the count listen instead of being told by whoever credited or spent the hints.
  Signal<int> tipGiftsChanged;

  // The live record; read its fields directly, change it through the operations below.
  const DataGameUserSave& GetDataGameUser() const { return dataGameUserSave; }
  int GetContinuouseLoginTimes() const { return dataGameUserSave.continuousLoginTimes; }

  // Negative amounts spend. No bounds: callers test the balance first.
  void AddUserTipGifts(int giftnum);
  void AddUserCoins(int coinnum);
  // Next position on the ladder (7 is followed by 1; days away do not reset it), today as the
  // login day.
  void SetUserLoginTime();
  // Next daily puzzle number; 210 is followed by 1.
  void FinishDailyTimesPlus();
  void SetUserEasyDailyTask(const DataGameLevelSave& level);
  void SetUserNormalDailyTask(const DataGameLevelSave& level);
  void SetUserHardDailyTask(const DataGameLevelSave& level);
  // Each logs an error and changes nothing when there is no such task yet.
  void FinishEasyDailyTaskState();
  void FinishNormalDailyTaskState();
  void FinishHardDailyTaskState();
  bool CanShare() const;  // today differs from the day of the last rewarded share
  void SetUserShareTime();

  // What a day of the login ladder (1 to 7) pays; nothing for a day off the ladder.
  static int LoginGiftDiamonds(int day);
  static int LoginGiftHints(int day);

  // A counted login day as the login gift shows it: the ladder day, what it paid, and the
  // achievements it completed, announced once the gift is confirmed.
  struct LoginDayGift {
    int day = 0;
    int diamonds = 0;
    int hints = 0;
    std::vector<std::string> completedAchievements;
  };

  // The home screen's once-a-day step, run each time it has finished appearing. When today is
  // not the last login day it counts a new login day: the ladder advances (SetUserLoginTime),
  // the day's gift is credited and counted towards the login and diamond achievements, the
  // daily puzzle number advances (FinishDailyTimesPlus) and today's three daily puzzles are
  // set to that number, unlocked, replacing yesterday's, all in one durable commit, so the
  // game ending before the gift has been seen loses nothing. Answers whether it did, so that
  // the home screen then blocks its buttons and shows the daily login gift; the gift takes
  // what was paid with TakeLoginDayGift. On the login day itself it changes nothing and
  // answers false.
  bool RollOverLoginDay();
  // The gift of the last login day counted, once; nothing when none is waiting to be shown.
  std::optional<LoginDayGift> TakeLoginDayGift();

  void Save();  // the user record, then the share record

  // --- start-up, in this order (Awake runs them)
  void InitData();
  void FixAchievement();

  void Awake() override;

 private:
  std::optional<LoginDayGift> loginDayGift_;
};

}  // namespace hexfit
