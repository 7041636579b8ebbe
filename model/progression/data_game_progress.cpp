/*
 * Holds the player's progress through the game modes in two variants, normal and rotate, each a
 * list of modes beside a list of finished counts with the same indexes, plus one record of locks.
 * Awake loads or builds these and then brings them up to date with the catalogue. After that,
 * changes go through helpers shared by both variants, which check the ids and alter the lists in
 * memory, and the public method then calls the save for its variant. While a HeldSaves exists
 * those saves are only noted, and the last one to end writes them.
 */
#include "model/progression/data_game_progress.h"

#include <algorithm>

#include "foundation/counts.h"
#include "foundation/game_save_data.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/game_mode_catalogue.h"
#include "model/progression/stored_record.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

constexpr const char* kOwner = "DataGameProgress";

// The variants share ids, names, descriptions and level counts; they differ in the unlock text and
// in which modes start locked.
enum class Variant { normal, rotate };

std::vector<DataGameModeSave> BuildCatalogue(Variant variant) {
  std::vector<DataGameModeSave> modes;
  modes.reserve(kGameModeCount);
  for (const GameModeEntry& e : GameModeCatalogue()) {
    bool normal = variant == Variant::normal;
    modes.emplace_back(e.id, e.name, e.desc, normal ? e.normalUnlockText : kRotateUnlockText,
                       normal ? e.normalLocked : e.rotateLocked, e.levelNum);
  }
  return modes;
}

// Entry k belongs to modes[k], so the result has to be built again whenever the list is replaced.
std::vector<int> BuildProgress(const std::vector<DataGameModeSave>& modes) {
  std::vector<int> progress;
  progress.reserve(modes.size());
  for (const DataGameModeSave& mode : modes) {
    progress.push_back(DataGameProgress::CountFinishedLevels(mode));
  }
  return progress;
}

// A stored mode list as the catalogue has it: mode k + 1 at index k with its id and level
// count, the 25 modes and no more (a missing one is added as a new player gets it).
void RepairModeList(Variant variant, std::vector<DataGameModeSave>& modes, SaveRepairs& repairs) {
  const auto& catalogue = GameModeCatalogue();
  if (modes.size() > catalogue.size()) {
    repairs.NoteHere("dropped modes " + std::to_string(catalogue.size() + 1) + " to " +
                     std::to_string(modes.size()));
    // Cut before the loop, which uses k as an index into the catalogue too.
    modes.resize(catalogue.size());
  }
  for (size_t k = 0; k < modes.size(); ++k) {
    SaveRepairs::Within entry(repairs, k);
    modes[k].RepairAs(catalogue[k].id, catalogue[k].levelNum, repairs);
  }
  if (modes.size() < catalogue.size()) {
    repairs.NoteHere("added modes " + std::to_string(modes.size() + 1) + " to " +
                     std::to_string(catalogue.size()) + " afresh");
    // The whole catalogue is built but only its tail is used: with 20 stored modes, fresh[20]
    // onwards are moved over, which are modes 21 and up.
    std::vector<DataGameModeSave> fresh = BuildCatalogue(variant);
    for (size_t k = modes.size(); k < fresh.size(); ++k) modes.push_back(std::move(fresh[k]));
  }
}

// A progress entry counts finished levels of its mode, so it lies between 0 and the mode's level
// count; one outside is counted again from the levels, as a missing list is.
void RepairProgressList(const std::vector<DataGameModeSave>& modes, std::vector<int>& progress,
                        SaveRepairs& repairs) {
  if (progress.size() > modes.size()) {
    repairs.NoteHere("dropped entries past mode " + std::to_string(modes.size()));
    progress.resize(modes.size());
  }
  for (size_t k = 0; k < progress.size(); ++k) {
    // Taken from the level records, so the mode list must have been repaired before this runs.
    int levels = static_cast<int>(modes[k].levels.size());
    // For a mode of 60 levels, 0 and 60 are kept while -1 and 61 are counted again. An entry
    // within the range stays as it was stored.
    if (progress[k] >= 0 && progress[k] <= levels) continue;
    SaveRepairs::Within entry(repairs, k);
    repairs.Set(nullptr, progress[k], DataGameProgress::CountFinishedLevels(modes[k]));
  }
  if (progress.size() < modes.size()) {
    repairs.NoteHere("counted modes " + std::to_string(progress.size() + 1) + " to " +
                     std::to_string(modes.size()) + " from their levels");
    for (size_t k = progress.size(); k < modes.size(); ++k) {
      progress.push_back(DataGameProgress::CountFinishedLevels(modes[k]));
    }
  }
}

// The mode list and its progress list; whichever is missing or unreadable is built again. A
// catalogue built afresh always gets a progress list built from it, since a stored one would
// count levels that are no longer finished. Returns whether anything was built.
bool LoadVariant(Variant variant, const char* modesKey, const char* progressKey,
                 std::vector<DataGameModeSave>& modes, std::vector<int>& progress) {
  LoadResult<std::vector<DataGameModeSave>> storedModes =
      LoadStoredRecord<std::vector<DataGameModeSave>>(
          kOwner, modesKey, [variant](std::vector<DataGameModeSave>& list, SaveRepairs& repairs) {
            RepairModeList(variant, list, repairs);
          });
  bool freshModes = !storedModes.value;
  // Has to be filled before the progress list is loaded, because the repair step below reads it by
  // reference.
  modes = freshModes ? BuildCatalogue(variant) : std::move(*storedModes.value);

  // Read even when it will not be used, so that a damaged text is still kept aside. Measured
  // against the stored modes only: beside a fresh catalogue it is not used at all.
  GameSaveData::RepairStep<std::vector<int>> repairProgress;
  if (!freshModes) {
    repairProgress = [&modes](std::vector<int>& list, SaveRepairs& repairs) {
      RepairProgressList(modes, list, repairs);
    };
  }
  std::optional<std::vector<int>> storedProgress =
      LoadStoredRecord<std::vector<int>>(kOwner, progressKey, repairProgress).value;
  if (freshModes) storedProgress.reset();
  progress = storedProgress ? std::move(*storedProgress) : BuildProgress(modes);
  // Moving the list out leaves the optional engaged, so this test still tells whether a stored
  // list was used. InitData saves the variant when the answer is true.
  return freshModes || !storedProgress;
}

// Sets `field` to `value`; answers whether that changed it.
template <class T, class V>
bool Assign(T& field, const V& value) {
  if (field == value) return false;
  field = value;
  return true;
}

bool ValidMode(const std::vector<DataGameModeSave>& list, int modeid) {
  return modeid >= 1 && modeid <= static_cast<int>(list.size());
}

// Ids outside the lists are the caller's fault; the operation ends there.
DataGameModeSave* ModeFor(std::vector<DataGameModeSave>& list, int modeid, const char* operation) {
  // Ids count from 1 and indexes from 0, so mode 3 is list[2]. The pointer is good only until the
  // list is resized or replaced.
  if (ValidMode(list, modeid)) return &list[static_cast<size_t>(modeid - 1)];
  LogError(std::string(kOwner) + "." + operation + ": there is no mode " + std::to_string(modeid));
  return nullptr;
}

// For changes: a mode or level that does not exist is logged under the name of the calling
// operation, and the null answer tells the caller to change and save nothing.
DataGameLevelSave* LevelFor(std::vector<DataGameModeSave>& list, int modeid, int levelid,
                            const char* operation) {
  DataGameModeSave* mode = ModeFor(list, modeid, operation);
  if (!mode) return nullptr;
  if (levelid >= 1 && levelid <= static_cast<int>(mode->levels.size())) {
    return &mode->levels[static_cast<size_t>(levelid - 1)];
  }
  LogError(std::string(kOwner) + "." + operation + ": mode " + std::to_string(modeid) +
           " has no level " + std::to_string(levelid));
  return nullptr;
}

// For reading, and milder than ModeFor: an id below 1 is logged, but one past the end just gives
// null. A caller can therefore ask for the mode after the last one without leaving an error in the
// log.
const DataGameModeSave* LookUpMode(const std::vector<DataGameModeSave>& list, int modeid,
                                   const char* operation) {
  if (modeid < 1) {
    LogError(std::string(kOwner) + "." + operation + ": there is no mode " +
             std::to_string(modeid));
    return nullptr;
  }
  return modeid <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(modeid - 1)] : nullptr;
}

// Follows the same rule as LookUpMode: in a mode of 60 levels, level 61 gives null quietly, while
// level 0 is logged.
const DataGameLevelSave* LookUpLevel(const std::vector<DataGameModeSave>& list, int modeid,
                                     int levelid, const char* operation) {
  const DataGameModeSave* mode = LookUpMode(list, modeid, operation);
  if (!mode) return nullptr;
  if (levelid < 1) {
    LogError(std::string(kOwner) + "." + operation + ": there is no level " +
             std::to_string(levelid));
    return nullptr;
  }
  return levelid <= static_cast<int>(mode->levels.size())
             ? &mode->levels[static_cast<size_t>(levelid - 1)]
             : nullptr;
}

// Returns whether anything was to be saved (the level exists).
bool FinishLevel(std::vector<DataGameModeSave>& list, std::vector<int>& progress, int modeid,
                 int levelid, const char* operation) {
  DataGameLevelSave* level = LevelFor(list, modeid, levelid, operation);
  if (!level) return false;
  // A level that is already finished is not counted a second time when it is won again. The answer
  // is still true, so the caller saves in that case too.
  if (level->levelState != Define::LevelState::isFinish) {
    level->levelState = Define::LevelState::isFinish;
    // Only the upper bound needs a test: LevelFor has already turned away ids below 1.
    if (modeid <= static_cast<int>(progress.size())) {
      int& count = progress[static_cast<size_t>(modeid - 1)];
      count = AddToCount(count, 1);
    } else {
      LogError(std::string(kOwner) + "." + operation + ": no progress entry for mode " +
               std::to_string(modeid));
    }
  }
  return true;
}

// Returns whether the mode has a level after `levelid` (and so whether to save).
bool OpenNext(std::vector<DataGameModeSave>& list, int modeid, int levelid, const char* operation) {
  DataGameModeSave* mode = ModeFor(list, modeid, operation);
  if (!mode) return false;
  int count = static_cast<int>(mode->levels.size());
  if (levelid < 1 || levelid > count) {
    LogError(std::string(kOwner) + "." + operation + ": mode " + std::to_string(modeid) +
             " has no level " + std::to_string(levelid));
    return false;
  }
  if (levelid == count) return false;  // the last level has no next one
  // The id of a level is also the index of the one after it: for levelid 5 this is levels[5],
  // which is level 6. The checks above keep levelid below count, so the index is within the list.
  DataGameLevelSave& next = mode->levels[static_cast<size_t>(levelid)];
  // Only a locked level is opened; without the test, replaying level 5 would turn a finished level
  // 6 back into an unfinished one.
  if (next.levelState == Define::LevelState::isLock) next.levelState = Define::LevelState::unLock;
  return true;
}

}  // namespace

namespace {

// Counts every finished level wherever it stands in the list, from the level states and not from
// the progress list. A null mode counts as 0, so the callers can pass on a look-up that found
// nothing.
int FinishedLevels(const DataGameModeSave* mode) {
  if (!mode) return 0;
  return static_cast<int>(
      std::count_if(mode->levels.begin(), mode->levels.end(),
                    [](const auto& l) { return l.levelState == Define::LevelState::isFinish; }));
}

}  // namespace

// Sums the progress list of the normal variant alone; levels finished in the rotate variant add
// nothing.
int DataGameProgress::GetPresentStar() const {
  return SumOfCounts(dataGameModeProgressSave);
}

int DataGameProgress::GetGameModeLevelStar(int modeid) const {
  return FinishedLevels(GetGameModeData(modeid));
}

// The counterpart of GetGameModeLevelStar for the rotate variant: its finished levels are counted
// as coins, those of the normal variant as stars.
int DataGameProgress::GetGameModeLevelCoin(int modeid) const {
  return FinishedLevels(GetRotateGameModeData(modeid));
}

// Measures the unbroken run of finished levels from level 1, up to the first that is not finished.
// With levels 1, 2 and 4 finished it gives 2, where FinishedLevels gives 3. A mode without levels
// gives 0.
int DataGameProgress::CountFinishedLevels(const DataGameModeSave& mode) {
  auto firstOpen = std::find_if(mode.levels.begin(), mode.levels.end(), [](const auto& level) {
    return level.levelState != Define::LevelState::isFinish;
  });
  return static_cast<int>(firstOpen - mode.levels.begin());
}

// InitData comes first because the other steps work on the lists it fills. The revisions touch
// only locks and texts, so the progress counts FixAchievement reads at the end are the ones
// InitData left.
void DataGameProgress::Awake() {
  InitData();
  OpenTenMode();
  ReviseModeLockDescData();
  ReviseModeNameData();
  FixAchievement();
}

// Loads the two variants and the lock record independently, so a missing record in one does not
// reset the others. What had to be built is saved at once.
void DataGameProgress::InitData() {
  if (LoadVariant(Variant::normal, DataGameModeSaveName, DataGameModeProgressSaveName,
                  dataGameModeSave, dataGameModeProgressSave)) {
    Save();
  }
  if (LoadVariant(Variant::rotate, DataRotateGameModeSaveName, DataRotateGameModeProgressSaveName,
                  dataRotateGameModeSave, dataRotateGameModeProgressSave)) {
    SaveRotate();
  }

  LoadResult<DataGameModeLockSave> lock =
      LoadStoredRecord<DataGameModeLockSave>(kOwner, DataGameModeLockSaveName);
  if (lock.value) {
    dataGameModeLockSave = *lock.value;
  } else {
    // The default record has rotateLock set, so without a stored one the rotate variant stays
    // closed until UnlockRotateMode is called.
    dataGameModeLockSave = DataGameModeLockSave{};
    SaveLock();
  }
}

// The three revisions run at every start. A catalogue that is already up to date is not written
// again: the stored text would be the same, and rewriting both variants on every start is most
// of what a start costs.
void DataGameProgress::OpenTenMode() {
  bool changed = false;
  size_t open = std::min<size_t>(kAlwaysOpenModeCount, dataGameModeSave.size());
  // The |= evaluates Assign for each mode; a short-circuiting || would stop assigning after the
  // first change.
  for (size_t k = 0; k < open; ++k) changed |= Assign(dataGameModeSave[k].isLock, false);
  if (changed) Save();
}

// Replaces the stored unlock texts with the current ones, so that a text changed in the catalogue
// also reaches players with an older save. Normal modes have a text each, while all rotate modes
// share one.
void DataGameProgress::ReviseModeLockDescData() {
  const auto& catalogue = GameModeCatalogue();
  bool changed = false;
  size_t n = std::min<size_t>(catalogue.size(), dataGameModeSave.size());
  for (size_t k = 0; k < n; ++k) {
    changed |= Assign(dataGameModeSave[k].gameToUnLockDesc, catalogue[k].normalUnlockText);
  }
  if (changed) Save();
  // Cleared between the variants, so that a change in the normal list alone does not rewrite the
  // rotate one.
  changed = false;
  for (DataGameModeSave& mode : dataRotateGameModeSave) {
    changed |= Assign(mode.gameToUnLockDesc, kRotateUnlockText);
  }
  if (changed) SaveRotate();
}

void DataGameProgress::ReviseModeNameData() {
  const auto& catalogue = GameModeCatalogue();
  for (auto* list : {&dataGameModeSave, &dataRotateGameModeSave}) {
    bool changed = false;
    size_t n = std::min<size_t>(catalogue.size(), list->size());
    for (size_t k = 0; k < n; ++k) changed |= Assign((*list)[k].gameModeName, catalogue[k].name);
    if (!changed) continue;
    // The lists have the same type, so the address is what tells which variant has to be saved.
    if (list == &dataGameModeSave) {
      Save();
    } else {
      SaveRotate();
    }
  }
}

// Passes the stored counts of the normal variant to the achievements, for levels finished before
// these were checked. It goes on only when StartOneTimeCatchUp answers true, so a start normally
// ends at the first line.
void DataGameProgress::FixAchievement() {
  if (!StartOneTimeCatchUp(kOwner, DataProgressFixAchievementTimesName)) return;
  DataGameAchievement* achievement = DataGameAchievement::Instance();
  if (!achievement) return;
  const std::vector<int>& progress = dataGameModeProgressSave;
  achievement->CheckStar(SumOfCounts(progress));
  for (int m = 0; m < kAlwaysOpenModeCount && m < static_cast<int>(progress.size()); ++m) {
    // Both checks are given the index counted from 0, not the mode id: mode 1 is passed as 0.
    // CheckLevel is called for the always open modes only, CheckChapter for each mode in the list.
    achievement->CheckLevel(m, progress[static_cast<size_t>(m)]);
  }
  for (int m = 0; m < static_cast<int>(progress.size()); ++m) {
    achievement->CheckChapter(m, progress[static_cast<size_t>(m)]);
  }
}

// --- look-ups

const DataGameModeSave* DataGameProgress::GetGameModeData(int modeid) const {
  // The pointer leads into the live list: it shows later changes, and it is no longer valid once
  // InitData has replaced the list.
  return LookUpMode(dataGameModeSave, modeid, "GetGameModeData");
}

const DataGameModeSave* DataGameProgress::GetRotateGameModeData(int modeid) const {
  return LookUpMode(dataRotateGameModeSave, modeid, "GetRotateGameModeData");
}

// An unknown mode gives an empty name, so the caller has no null to handle.
std::string DataGameProgress::GetGameModeName(int modeid) const {
  const DataGameModeSave* mode = LookUpMode(dataGameModeSave, modeid, "GetGameModeName");
  return mode ? mode->gameModeName : std::string();
}

std::string DataGameProgress::GetRotateGameModeName(int modeid) const {
  const DataGameModeSave* mode =
      LookUpMode(dataRotateGameModeSave, modeid, "GetRotateGameModeName");
  return mode ? mode->gameModeName : std::string();
}

const DataGameLevelSave* DataGameProgress::GetGameLevelData(int modeid, int levelid) const {
  return LookUpLevel(dataGameModeSave, modeid, levelid, "GetGameLevelData");
}

const DataGameLevelSave* DataGameProgress::GetRotateGameLevelData(int modeid, int levelid) const {
  return LookUpLevel(dataRotateGameModeSave, modeid, levelid, "GetRotateGameLevelData");
}

// --- changes

void DataGameProgress::OpenGameMode(int modeid) {
  // Clears the lock of the mode itself; the states of its levels stay as they are.
  DataGameModeSave* mode = ModeFor(dataGameModeSave, modeid, "OpenGameMode");
  if (!mode) return;
  mode->isLock = false;
  Save();
}

void DataGameProgress::OpenRotateGameMode(int modeid) {
  DataGameModeSave* mode = ModeFor(dataRotateGameModeSave, modeid, "OpenRotateGameMode");
  if (!mode) return;
  mode->isLock = false;
  SaveRotate();
}

// Lifts the lock on the variant as a whole. Each rotate mode keeps its own isLock, which
// OpenRotateGameMode clears.
void DataGameProgress::UnlockRotateMode() {
  dataGameModeLockSave.rotateLock = false;
  SaveLock();
}

// Does not open the level that follows; that is left to OpenNextLevel. With a HeldSaves around
// both calls the variant is written once instead of twice.
void DataGameProgress::SetGameModeLevelFinish(int modeid, int levelid) {
  if (FinishLevel(dataGameModeSave, dataGameModeProgressSave, modeid, levelid,
                  "SetGameModeLevelFinish")) {
    Save();
  }
}

void DataGameProgress::SetRotateGameModeLevelFinish(int modeid, int levelid) {
  if (FinishLevel(dataRotateGameModeSave, dataRotateGameModeProgressSave, modeid, levelid,
                  "SetRotateGameModeLevelFinish")) {
    SaveRotate();
  }
}

// Saves whenever a next level exists, even if it was open already. After the last level of a mode
// there is nothing to open, and nothing is written.
void DataGameProgress::OpenNextLevel(int modeid, int levelid) {
  if (OpenNext(dataGameModeSave, modeid, levelid, "OpenNextLevel")) Save();
}

void DataGameProgress::OpenRotateNextLevel(int modeid, int levelid) {
  if (OpenNext(dataRotateGameModeSave, modeid, levelid, "OpenRotateNextLevel")) SaveRotate();
}

// --- saving

DataGameProgress::HeldSaves::HeldSaves() : progress_(DataGameProgress::Instance()) {
  // A count and not a flag, so that holds can be nested.
  if (progress_) ++progress_->heldSaves_;
}

// With two nested holds, the inner one takes the count from 2 to 1 and returns; the outer one
// takes it to 0 and writes. However often Save was called in between, the variant is written once.
DataGameProgress::HeldSaves::~HeldSaves() {
  DataGameProgress* p = progress_.get();
  if (!p || --p->heldSaves_ > 0) return;
  const bool normal = p->saveHeld_, rotate = p->saveRotateHeld_, lock = p->saveLockHeld_;
  // Copied and cleared before the saves run, so that nothing is left marked for the next hold. The
  // count is 0 by now, so the calls below write instead of marking again.
  p->saveHeld_ = p->saveRotateHeld_ = p->saveLockHeld_ = false;
  if (normal) p->Save();
  if (rotate) p->SaveRotate();
  if (lock) p->SaveLock();
}

// Writes the mode list and its progress list together, since a change to one often goes with a
// change to the other. During a hold only the writing waits: the lists in memory are already
// changed, and the later write takes them as they are then. Without a GameSaveData nothing is
// written.
void DataGameProgress::Save() {
  if (heldSaves_ > 0) {
    saveHeld_ = true;
    return;
  }
  if (GameSaveData* data = GameSaveData::Instance()) {
    data->SaveList(DataGameModeSaveName, dataGameModeSave, modesText_);
    data->Save(DataGameModeProgressSaveName, dataGameModeProgressSave);
  }
}

// Has its own held flag, so that a hold which changed only one variant does not write the other.
void DataGameProgress::SaveRotate() {
  if (heldSaves_ > 0) {
    saveRotateHeld_ = true;
    return;
  }
  if (GameSaveData* data = GameSaveData::Instance()) {
    data->SaveList(DataRotateGameModeSaveName, dataRotateGameModeSave, rotateModesText_);
    data->Save(DataRotateGameModeProgressSaveName, dataRotateGameModeProgressSave);
  }
}

// The lock record is stored apart from the mode lists, so lifting a lock on a variant does not
// rewrite the modes.
void DataGameProgress::SaveLock() {
  if (heldSaves_ > 0) {
    saveLockHeld_ = true;
    return;
  }
  if (GameSaveData* data = GameSaveData::Instance())
    data->Save(DataGameModeLockSaveName, dataGameModeLockSave);
}

}  // namespace hexfit
