#include "model/progression/data_game_user.h"

#include "foundation/counts.h"
#include "foundation/game_save_data.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/stored_record.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

constexpr const char* kOwner = "DataGameUser";
constexpr int kLadderDays = kLoginLadderDays;

}  // namespace

void DataGameUser::Awake() {
  InitData();
  FixAchievement();
}

void DataGameUser::InitData() {
  LoadResult<DataGameUserSave> user =
      LoadStoredRecord<DataGameUserSave>(kOwner, DataGameUserSaveName);
  dataGameUserSave = user.value ? *user.value : DataGameUserSave();
  LoadResult<DataFBShareSave> share =
      LoadStoredRecord<DataFBShareSave>(kOwner, DataFBShareSaveName);
  // Yesterday, so that sharing is offered at once.
  dataFBShareSave = share.value ? *share.value : DataFBShareSave(TodayOfMonth() - 1);
  Save();
}

void DataGameUser::FixAchievement() {
  if (!StartOneTimeCatchUp(kOwner, DataUserFixAchievementTimesName)) return;
  if (DataGameAchievement* achievement = DataGameAchievement::Instance()) {
    achievement->CheckDiamond(dataGameUserSave.coins);
  }
}

void DataGameUser::AddUserTipGifts(int giftnum) {
  dataGameUserSave.tipGifts = AddToCount(dataGameUserSave.tipGifts, giftnum);
  Save();
  int tipGifts = dataGameUserSave.tipGifts;
  GameSaveData* data = GameSaveData::Instance();
  if (!data) {
    tipGiftsChanged.Invoke(tipGifts);
    return;
  }
  // Inside a transaction (a win, a reward) listeners hear once it has been stored.
  data->AfterCommit([self = Live<DataGameUser>(this), tipGifts] {
    if (self) self->tipGiftsChanged.Invoke(tipGifts);
  });
}

void DataGameUser::AddUserCoins(int coinnum) {
  dataGameUserSave.coins = AddToCount(dataGameUserSave.coins, coinnum);
  Save();
}

void DataGameUser::SetUserLoginTime() {
  int& ladder = dataGameUserSave.continuousLoginTimes;
  // Any position off the ladder (a damaged or hand-edited record, from below as from above)
  // comes back to its first day, so no login day goes by unpaid.
  ladder = ladder >= 1 && ladder < kLadderDays ? ladder + 1 : 1;
  dataGameUserSave.loginTime = TodayOfMonth();
  Save();
}

void DataGameUser::FinishDailyTimesPlus() {
  int& number = dataGameUserSave.finishDailyTimes;
  // Compared before adding: a number off the list (up to the largest int) starts it again.
  number = number >= 0 && number < kDailyPuzzleCount ? number + 1 : 1;
  Save();
}

void DataGameUser::SetUserEasyDailyTask(const DataGameLevelSave& level) {
  dataGameUserSave.dailyEasyTask = level;
  Save();
}

void DataGameUser::SetUserNormalDailyTask(const DataGameLevelSave& level) {
  dataGameUserSave.dailyNormalTask = level;
  Save();
}

void DataGameUser::SetUserHardDailyTask(const DataGameLevelSave& level) {
  dataGameUserSave.dailyHardTask = level;
  Save();
}

namespace {

bool FinishTask(std::optional<DataGameLevelSave>& task, const char* operation) {
  if (!task) {
    // Only a daily puzzle finishes a task, and one can only be started once the tasks exist.
    LogError(std::string(kOwner) + "." + operation + ": there is no daily task yet");
    return false;
  }
  task->levelState = Define::LevelState::isFinish;
  return true;
}

}  // namespace

void DataGameUser::FinishEasyDailyTaskState() {
  if (FinishTask(dataGameUserSave.dailyEasyTask, "FinishEasyDailyTaskState")) Save();
}

void DataGameUser::FinishNormalDailyTaskState() {
  if (FinishTask(dataGameUserSave.dailyNormalTask, "FinishNormalDailyTaskState")) Save();
}

void DataGameUser::FinishHardDailyTaskState() {
  if (FinishTask(dataGameUserSave.dailyHardTask, "FinishHardDailyTaskState")) Save();
}

bool DataGameUser::CanShare() const {
  return TodayOfMonth() != dataFBShareSave.shareTime;
}

void DataGameUser::SetUserShareTime() {
  dataFBShareSave.shareTime = TodayOfMonth();
  Save();
}

int DataGameUser::LoginGiftDiamonds(int day) {
  return day >= 1 && day <= kLadderDays ? 10 * day : 0;
}

int DataGameUser::LoginGiftHints(int day) {
  return day >= 1 && day <= kLadderDays ? 50 + 25 * (day - 1) : 0;
}

std::optional<DataGameUser::LoginDayGift> DataGameUser::TakeLoginDayGift() {
  std::optional<LoginDayGift> gift;
  gift.swap(loginDayGift_);
  return gift;
}

bool DataGameUser::RollOverLoginDay() {
  if (TodayOfMonth() == dataGameUserSave.loginTime) return false;
  GameSaveData::Transaction commit;
  SetUserLoginTime();
  LoginDayGift gift;
  gift.day = dataGameUserSave.continuousLoginTimes;
  gift.diamonds = LoginGiftDiamonds(gift.day);
  gift.hints = LoginGiftHints(gift.day);
  if (gift.hints > 0 || gift.diamonds > 0) {
    AddUserCoins(gift.diamonds);
    AddUserTipGifts(gift.hints);
    // A day that pays nothing counts nothing either.
    if (DataGameAchievement* achievements = DataGameAchievement::Instance()) {
      achievements->HoldAnnouncements();
      achievements->CheckContinuousLogin(1);
      achievements->CheckDiamond(gift.diamonds);
      gift.completedAchievements = achievements->TakeHeldAnnouncements();
    }
  } else {
    LogWarning(std::string(kOwner) + ": ladder day " + std::to_string(gift.day) + " gives nothing");
  }
  loginDayGift_ = std::move(gift);
  FinishDailyTimesPlus();
  // All three difficulties carry the same number; yesterday's unfinished ones are replaced.
  int number = dataGameUserSave.finishDailyTimes;
  SetUserEasyDailyTask(DataGameLevelSave(number, Define::LevelState::unLock));
  SetUserNormalDailyTask(DataGameLevelSave(number, Define::LevelState::unLock));
  SetUserHardDailyTask(DataGameLevelSave(number, Define::LevelState::unLock));
  return true;
}

void DataGameUser::Save() {
  if (GameSaveData* data = GameSaveData::Instance()) {
    data->Save(DataGameUserSaveName, dataGameUserSave);
    data->Save(DataFBShareSaveName, dataFBShareSave);
  }
}

}  // namespace hexfit
