// The catalogue of both variants: every mode with the state of each of its levels, the number
// of finished levels per mode, and the variant-wide locks. Built on the first start, brought up
// to date at every start, and written to the preference store right after every change.
//
//   DataGameProgress* progress = DataGameProgress::Instance();
//   progress->SetGameModeLevelFinish(mode, level);  // after a normal win ...
//   progress->OpenNextLevel(mode, level);           // ... then open what follows
//   const DataGameModeSave* m = progress->GetGameModeData(mode);  // nullptr past the last mode
//
// Mode and level ids count from 1. The look-ups answer nullptr (or an empty name) for an id past
// the end; every other operation logs an error and changes nothing when given an id outside its
// mode list or level list.
#pragma once

#include <string>
#include <vector>

#include "foundation/encoded_list.h"
#include "foundation/singleton.h"
#include "model/progression/data_game_mode_save.h"
#include "platform/engine/live.h"

namespace hexfit {

class DataGameProgress : public Singleton<DataGameProgress> {
  HEXFIT_COMPONENT(DataGameProgress)
 public:
  static constexpr const char* DataGameModeSaveName = "DataGameModeSave";
  static constexpr const char* DataGameModeProgressSaveName = "DataGameModeProgressSave";
  static constexpr const char* DataRotateGameModeSaveName = "DataRotateGameModeSave";
  static constexpr const char* DataRotateGameModeProgressSaveName =
      "DataRotateGameModeProgressSave";
  static constexpr const char* DataGameModeLockSaveName = "DataGameModeLockSave";
  // Holds 1 once the achievements have been credited with the progress made before they existed.
  static constexpr const char* DataProgressFixAchievementTimesName =
      "DataProgressFixAchievementTimes";

  // Index k is mode k + 1. Read them freely; change them only through the operations below.
  std::vector<DataGameModeSave> dataGameModeSave;
  std::vector<int> dataGameModeProgressSave;  // finished levels per normal mode
  std::vector<DataGameModeSave> dataRotateGameModeSave;
  std::vector<int> dataRotateGameModeProgressSave;
  DataGameModeLockSave dataGameModeLockSave;

  // --- reading (the live lists and records)
  const std::vector<DataGameModeSave>& GetDataGameModeList() const { return dataGameModeSave; }
  const std::vector<DataGameModeSave>& GetDataRotateGameModeList() const {
    return dataRotateGameModeSave;
  }
  const DataGameModeLockSave& GetDataGameModeLock() const { return dataGameModeLockSave; }
  const std::vector<int>& GetDataGameModeProgressList() const { return dataGameModeProgressSave; }
  const std::vector<int>& GetDataRotateGameModeProgressList() const {
    return dataRotateGameModeProgressSave;
  }
  const DataGameModeSave* GetGameModeData(int modeid) const;
  const DataGameModeSave* GetRotateGameModeData(int modeid) const;
  std::string GetGameModeName(int modeid) const;
  std::string GetRotateGameModeName(int modeid) const;
  const DataGameLevelSave* GetGameLevelData(int modeid, int levelid) const;
  const DataGameLevelSave* GetRotateGameLevelData(int modeid, int levelid) const;

  // --- counts the screens show
  // The star total: one star per finished normal level, the sum of the progress list.
  int GetPresentStar() const;
  // Levels of the normal (Star) or rotate (Coin) mode `modeid` that are finished; 0 for a mode
  // that does not exist.
  int GetGameModeLevelStar(int modeid) const;
  int GetGameModeLevelCoin(int modeid) const;

  // --- changing (each saves what it changed before it returns)
  void OpenGameMode(int modeid);
  void OpenRotateGameMode(int modeid);
  void UnlockRotateMode();
  // A replay changes nothing, so each level counts once towards its mode's progress.
  void SetGameModeLevelFinish(int modeid, int levelid);
  void SetRotateGameModeLevelFinish(int modeid, int levelid);
  // Opens level levelid + 1 when it is still locked; nothing at all after a mode's last level.
  void OpenNextLevel(int modeid, int levelid);
  void OpenRotateNextLevel(int modeid, int levelid);

  void Save();        // the normal mode list and its progress list
  void SaveRotate();  // the rotate mode list and its progress list
  void SaveLock();

  // While one lives, the saves of the operations above are made once, when it ends: a win that
  // finishes a level and opens the next encodes the level lists once. Belongs on the stack of
  // the code making the changes, inside the transaction that commits them.
  class HeldSaves {
   public:
    HeldSaves();
    ~HeldSaves();
    HeldSaves(const HeldSaves&) = delete;
    HeldSaves& operator=(const HeldSaves&) = delete;

   private:
    Live<DataGameProgress> progress_;
  };

  // --- start-up, in this order (Awake runs them)
  void InitData();
  void OpenTenMode();
  void ReviseModeLockDescData();
  void ReviseModeNameData();
  void FixAchievement();

  void Awake() override;

  // Finished levels of a mode, counted from level 1 up to the first one not finished.
  static int CountFinishedLevels(const DataGameModeSave& mode);

 private:
  // The lists' elements as last encoded: a save encodes only the modes that changed.
  EncodedList<DataGameModeSave> modesText_, rotateModesText_;
  int heldSaves_ = 0;
  bool saveHeld_ = false, saveRotateHeld_ = false, saveLockHeld_ = false;
};

}  // namespace hexfit
