/*
 * Keeps the achievement records in step with play and with the save data. Awake loads each family,
 * repairing it against the catalogue or building it new. A report enters through a Check method,
 * Credit adds to the counts and announces or holds the titles that complete, and the family is
 * then saved. Claiming marks a record and pays the wallet, while the screen's lists and totals all
 * start from GetAllAchievement, which hands out pointers to the live records.
 */
#include "model/progression/data_game_achievement.h"

#include "foundation/counts.h"
#include "foundation/game_save_data.h"
#include "foundation/messenger.h"
#include "model/progression/achievement_catalogue.h"
#include "model/progression/data_game_user.h"
#include "model/progression/stored_record.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

constexpr const char* kOwner = "DataGameAchievement";

// A stored achievement holds the target and reward the game ships it with, and a count up to
// that target.
void RepairAgainst(DataGameAchievementSave& record, const DataGameAchievementSave& shipped,
                   SaveRepairs& repairs) {
  // The target is put right before the count, because the count is limited by it: a stored 80 of
  // 100 against a shipped target of 50 becomes 50 of 50.
  repairs.Set("targetAmount", record.targetAmount, shipped.targetAmount);
  repairs.Set("rewardAmount", record.rewardAmount, shipped.rewardAmount);
  repairs.Clamp("currentAmount", record.currentAmount, 0, record.targetAmount);
}

// A family holds the achievements the game ships, no more and no fewer; one missing is added as a
// new player gets it.
template <class T>
void RepairAgainst(std::vector<T>& family, const std::vector<T>& shipped, SaveRepairs& repairs) {
  // Also serves the level family, whose elements are lists themselves: for those the call in the
  // loop comes back to this template one level down. Cutting the surplus first keeps every index
  // of the loop inside the shipped list.
  if (family.size() > shipped.size()) {
    repairs.NoteHere("dropped entries past " + std::to_string(shipped.size()));
    family.resize(shipped.size());
  }
  for (size_t i = 0; i < family.size(); ++i) {
    SaveRepairs::Within entry(repairs, i);
    RepairAgainst(family[i], shipped[i], repairs);
  }
  if (family.size() < shipped.size()) {
    // The numbers count from 1: with four of six entries stored, the note says 5 to 6.
    repairs.NoteHere("added entries " + std::to_string(family.size() + 1) + " to " +
                     std::to_string(shipped.size()) + " afresh");
    family.insert(family.end(), shipped.begin() + static_cast<std::ptrdiff_t>(family.size()),
                  shipped.end());
  }
}

// Loads one family, or builds it and saves it alone: a store that lacks one key gets only that
// family new.
template <class T, class Build>
void LoadFamily(const char* key, T& family, Build build) {
  // The standard for the repair is built inside the callback, from the same builder that makes a
  // new family, so the two cannot differ.
  LoadResult<T> stored = LoadStoredRecord<T>(kOwner, key, [&build](T& value, SaveRepairs& repairs) {
    RepairAgainst(value, build(), repairs);
  });
  if (stored.value) {
    family = std::move(*stored.value);
    return;
  }
  family = build();
  // Without save data the new family still works, in memory only.
  if (GameSaveData* data = GameSaveData::Instance()) data->Save(key, family);
}

template <class T>
void SaveFamily(const char* key, const T& family) {
  if (GameSaveData* data = GameSaveData::Instance()) data->Save(key, family);
}

}  // namespace

void DataGameAchievement::InitData() {
  LoadFamily(dataFirstTryName, dataFirstTry, AchievementCatalogue::FirstTry);
  LoadFamily(dataFirstHintName, dataFirstHint, AchievementCatalogue::FirstHint);
  LoadFamily(dataFinishLevelIn10sName, dataFinishLevelIn10s,
             AchievementCatalogue::FinishLevelIn10s);
  LoadFamily(dataDailyPuzzleName, dataDailyPuzzle, AchievementCatalogue::DailyPuzzle);
  LoadFamily(dataContinuousLoginName, dataContinuousLogin, AchievementCatalogue::ContinuousLogin);
  LoadFamily(dataLevelName, dataLevel, AchievementCatalogue::Level);
  LoadFamily(dataChapterName, dataChapter, AchievementCatalogue::Chapter);
  LoadFamily(dataStarName, dataStar, AchievementCatalogue::Star);
  LoadFamily(dataDiamondName, dataDiamond, AchievementCatalogue::Diamond);
}

// --- checks

void DataGameAchievement::Credit(DataGameAchievementSave& record, int times) {
  record.currentAmount = AddToCount(record.currentAmount, times);
  if (record.currentAmount < record.targetAmount) return;
  // An overshoot is cut back to the target: 8 of 10 with 5 more stops at 10, not 13. The checks
  // recognise a finished count by equality with the target, so a count left above it would be
  // credited and announced again.
  record.currentAmount = record.targetAmount;
  if (holdDepth_ > 0) {
    // Only the title is held back; the count has already changed and the calling check saves it as
    // usual.
    held_.push_back(record.title);
    return;
  }
  // A copy: a listener may look at (or report to) the achievements while it runs.
  std::string title = record.title;
  Messenger::Broadcast("NEW_ACHIEVEMENT", title);
}

std::vector<std::string> DataGameAchievement::TakeHeldAnnouncements() {
  // Holds nest. With two open, the inner call lowers the depth to 1 and gets an empty list, and
  // the outer one gets the titles of both. A call without a hold leaves the depth at 0.
  if (holdDepth_ > 0) --holdDepth_;
  if (holdDepth_ > 0) return {};  // an outer hold takes them all
  std::vector<std::string> titles;
  // The swap also empties held_, so the next hold starts with no old titles.
  titles.swap(held_);
  return titles;
}

void DataGameAchievement::Announce(const std::vector<std::string>& titles) {
  for (std::string title : titles) Messenger::Broadcast("NEW_ACHIEVEMENT", title);
}

void DataGameAchievement::CheckSingle(DataGameAchievementSave& record, int times,
                                      void (DataGameAchievement::*save)()) {
  // A record at its target returns before the save, so repeated reports cost no write. Otherwise
  // Credit runs first, which means a listener to the broadcast is called before the record is
  // saved.
  if (record.currentAmount == record.targetAmount) return;
  Credit(record, times);
  (this->*save)();
}

void DataGameAchievement::CheckList(std::vector<DataGameAchievementSave>& list, int times) {
  // Each record has its own count, so one report can complete several. From zero, 60 diamonds
  // complete the goals of 10 and 50 and leave the goal of 100 at 60.
  for (DataGameAchievementSave& record : list) {
    if (record.currentAmount == record.targetAmount) continue;  // complete or claimed
    Credit(record, times);
  }
}

void DataGameAchievement::CheckFirstTry(int times) {
  CheckSingle(dataFirstTry, times, &DataGameAchievement::SaveFirstTry);
}

void DataGameAchievement::CheckFirstHint(int times) {
  CheckSingle(dataFirstHint, times, &DataGameAchievement::SaveFirstHint);
}

void DataGameAchievement::CheckFinishLevelIn10s(int times) {
  CheckSingle(dataFinishLevelIn10s, times, &DataGameAchievement::SaveFinishLevelIn10s);
}

// Unlike the single achievements, a list is saved on every report, even when all its records are
// complete.
void DataGameAchievement::CheckDailyPuzzle(int times) {
  CheckList(dataDailyPuzzle, times);
  SaveDailyPuzzle();
}

void DataGameAchievement::CheckContinuousLogin(int times) {
  CheckList(dataContinuousLogin, times);
  SaveContinuousLogin();
}

void DataGameAchievement::CheckStar(int times) {
  CheckList(dataStar, times);
  SaveStar();
}

void DataGameAchievement::CheckDiamond(int times) {
  CheckList(dataDiamond, times);
  SaveDiamond();
}

void DataGameAchievement::CheckLevel(int modeId, int times) {
  // A negative index is a caller's mistake and is logged; one past the end is an ordinary mode
  // without achievements and returns quietly.
  if (modeId < 0) {
    LogError(std::string(kOwner) + ".CheckLevel: there is no mode index " + std::to_string(modeId));
    return;
  }
  // Modes past the twelfth have no level achievements.
  if (modeId >= kLevelAchievementModeCount || modeId >= static_cast<int>(dataLevel.size())) return;
  CheckList(dataLevel[static_cast<size_t>(modeId)], times);
  SaveLevel();
}

void DataGameAchievement::CheckChapter(int modeId, int times) {
  if (modeId < 0) {
    LogError(std::string(kOwner) + ".CheckChapter: there is no mode index " +
             std::to_string(modeId));
    return;
  }
  // With 25 chapters, the daily modes 26 to 28 would arrive as 25 to 27 and end here, without a
  // save.
  if (modeId >= static_cast<int>(dataChapter.size())) return;
  DataGameAchievementSave& record = dataChapter[static_cast<size_t>(modeId)];
  if (record.currentAmount != record.targetAmount) Credit(record, times);
  SaveChapter();
}

void DataGameAchievement::FinishAchievement(DataGameAchievementSave& achievement) {
  achievement.finished = true;
  // The reference does not tell which family the record belongs to, so all of them are saved.
  SaveAll();
}

std::optional<int> DataGameAchievement::ClaimAchievement(DataGameAchievementSave& achievement) {
  if (!achievement.IsComplete()) {
    LogWarning("DataGameAchievement: " + achievement.title + " has nothing to claim");
    return std::nullopt;
  }
  // A reward never takes hints away, whatever a damaged record says.
  const int reward = achievement.rewardAmount > 0 ? achievement.rewardAmount : 0;
  // Stays open until the function returns, so the claimed mark and the wallet's new hints fall in
  // the same transaction. It has to be declared before both steps.
  GameSaveData::Transaction commit;
  FinishAchievement(achievement);
  if (DataGameUser* user = DataGameUser::Instance(); user && reward > 0) {
    user->AddUserTipGifts(reward);
  }
  return reward;
}

int DataGameAchievement::GetClaimableCount() {
  int ready = 0;
  // Counted afresh from the live records on each call, so there is no stored total to keep in
  // step.
  for (const DataGameAchievementSave* a : GetAllAchievement()) {
    if (a && a->IsComplete()) ++ready;
  }
  return ready;
}

// --- reading

std::vector<DataGameAchievementSave*> DataGameAchievement::GetAllAchievement() {
  // The pointers lead to the members and list elements themselves, so they must not be kept across
  // another InitData, which replaces the lists.
  std::vector<DataGameAchievementSave*> all;
  all.reserve(94);
  auto addList = [&all](std::vector<DataGameAchievementSave>& list) {
    for (DataGameAchievementSave& record : list) all.push_back(&record);
  };
  all.push_back(&dataFirstTry);
  all.push_back(&dataFirstHint);
  all.push_back(&dataFinishLevelIn10s);
  addList(dataDailyPuzzle);
  addList(dataContinuousLogin);
  // By reference: a copied list would leave pointers to records that are gone after each turn of
  // the loop.
  for (auto& list : dataLevel) addList(list);
  addList(dataChapter);
  addList(dataStar);
  addList(dataDiamond);
  return all;
}

std::vector<DataGameAchievementSave*> DataGameAchievement::GetSortAchievement() {
  std::vector<DataGameAchievementSave*> all = GetAllAchievement();
  std::vector<DataGameAchievementSave*> sorted;
  sorted.reserve(all.size());
  auto inProgress = [](const DataGameAchievementSave* r) {
    return !r->finished && r->currentAmount != r->targetAmount;
  };
  // Three passes over the same list, one per group, keep the original order inside each group
  // without a sort.
  for (auto* r : all) {
    if (r->IsComplete()) sorted.push_back(r);
  }
  for (auto* r : all) {
    if (inProgress(r)) sorted.push_back(r);
  }
  for (auto* r : all) {
    if (r->IsClaimed()) sorted.push_back(r);
  }
  return sorted;
}

std::string DataGameAchievement::GetProgress() {
  std::vector<DataGameAchievementSave*> all = GetAllAchievement();
  int reached = 0;
  for (const auto* r : all) {
    // Claimed records count as reached too, so claiming a reward does not lower the progress.
    if (r->IsComplete() || r->IsClaimed()) ++reached;
  }
  return std::to_string(reached) + "/" + std::to_string(all.size());
}

// --- saving

void DataGameAchievement::SaveFirstTry() {
  SaveFamily(dataFirstTryName, dataFirstTry);
}
void DataGameAchievement::SaveFirstHint() {
  SaveFamily(dataFirstHintName, dataFirstHint);
}
void DataGameAchievement::SaveFinishLevelIn10s() {
  SaveFamily(dataFinishLevelIn10sName, dataFinishLevelIn10s);
}
void DataGameAchievement::SaveDailyPuzzle() {
  SaveFamily(dataDailyPuzzleName, dataDailyPuzzle);
}
void DataGameAchievement::SaveContinuousLogin() {
  SaveFamily(dataContinuousLoginName, dataContinuousLogin);
}
// The two largest families, saved on most wins, encode only their entries that changed.
void DataGameAchievement::SaveLevel() {
  if (GameSaveData* data = GameSaveData::Instance()) {
    data->SaveList(dataLevelName, dataLevel, levelText_);
  }
}
void DataGameAchievement::SaveChapter() {
  if (GameSaveData* data = GameSaveData::Instance()) {
    data->SaveList(dataChapterName, dataChapter, chapterText_);
  }
}
void DataGameAchievement::SaveStar() {
  SaveFamily(dataStarName, dataStar);
}
void DataGameAchievement::SaveDiamond() {
  SaveFamily(dataDiamondName, dataDiamond);
}

// A new family needs its line here as well as in InitData and GetAllAchievement; without it, a
// claim on one of its records would not be saved.
void DataGameAchievement::SaveAll() {
  SaveFirstTry();
  SaveFirstHint();
  SaveFinishLevelIn10s();
  SaveDailyPuzzle();
  SaveContinuousLogin();
  SaveLevel();
  SaveChapter();
  SaveStar();
  SaveDiamond();
}

}  // namespace hexfit
