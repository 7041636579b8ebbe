// The 94 achievements in nine families. Other parts of the game report what happened (a win, a
// hint, a login day, diamonds earned); when an achievement's count reaches its target, its title
// is broadcast as "NEW_ACHIEVEMENT" (one string argument), once, at that moment. The player then
// claims its reward on the achievements screen, which passes the record to FinishAchievement.
//
//   DataGameAchievement* a = DataGameAchievement::Instance();
//   a->CheckStar(1);             // a first win of a normal level
//   a->CheckLevel(mode - 1, 1);  // modeId counts from 0; modes past the twelfth have none
//   for (DataGameAchievementSave* r : a->GetSortAchievement()) ...  // the live records
//
// Every family is saved under its own key before a check returns; a check on an achievement
// that is already complete (or claimed) adds nothing.
//
// A caller that records an event now but shows it to the player later (a win, whose result
// comes 1.5 s on; a login day, counted before its gift is confirmed) holds the announcements:
//
//   a->HoldAnnouncements();
//   a->CheckStar(1);                                  // counted and saved now ...
//   std::vector<std::string> done = a->TakeHeldAnnouncements();
//   ...
//   DataGameAchievement::Announce(done);              // ... broadcast when it is shown
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/encoded_list.h"
#include "foundation/singleton.h"
#include "model/progression/data_game_achievement_save.h"

namespace hexfit {

class DataGameAchievement : public Singleton<DataGameAchievement> {
  HEXFIT_COMPONENT(DataGameAchievement)
 public:
  static constexpr const char* dataFirstTryName = "dataFirstTryName";
  static constexpr const char* dataFirstHintName = "dataFirstHintName";
  static constexpr const char* dataFinishLevelIn10sName = "dataFinishLevelIn10sName";
  static constexpr const char* dataDailyPuzzleName = "dataDailyPuzzleName";
  static constexpr const char* dataContinuousLoginName = "dataContinuousLoginName";
  static constexpr const char* dataLevelName = "dataLevelName";
  static constexpr const char* dataChapterName = "dataChapterName";
  static constexpr const char* dataStarName = "dataStarName";
  static constexpr const char* dataDiamondName = "dataDiamondName";

  DataGameAchievementSave dataFirstTry;
  DataGameAchievementSave dataFirstHint;
  DataGameAchievementSave dataFinishLevelIn10s;
  std::vector<DataGameAchievementSave> dataDailyPuzzle;
  std::vector<DataGameAchievementSave> dataContinuousLogin;
  std::vector<std::vector<DataGameAchievementSave>> dataLevel;  // one list per normal mode 1–12
  std::vector<DataGameAchievementSave> dataChapter;             // one per normal mode 1–25
  std::vector<DataGameAchievementSave> dataStar;
  std::vector<DataGameAchievementSave> dataDiamond;

  void CheckFirstTry(int times);
  void CheckFirstHint(int times);
  void CheckFinishLevelIn10s(int times);
  void CheckDailyPuzzle(int times);
  void CheckContinuousLogin(int times);
  void CheckStar(int times);
  void CheckDiamond(int times);
  // modeId = mode id − 1. Nothing at all (not even a save) for a mode without a level list.
  void CheckLevel(int modeId, int times);
  // modeId = mode id − 1. Saves the chapter family even when the chapter is already complete.
  void CheckChapter(int modeId, int times);

  // Marks the reward as claimed and saves every family.
  void FinishAchievement(DataGameAchievementSave& achievement);
  // The claim of a complete achievement: marked claimed and its reward credited to the wallet in
  // one commit; answers the hints paid. Nothing, and nothing paid, for a record that is not
  // complete (claimed already, or still in progress).
  std::optional<int> ClaimAchievement(DataGameAchievementSave& achievement);
  // Complete achievements not yet claimed: the badge on every screen with an achievements button.
  int GetClaimableCount();

  // Until TakeHeldAnnouncements, achievements that complete are counted and saved as always but
  // not broadcast; their titles are kept, in order, for the caller to Announce.
  void HoldAnnouncements() { ++holdDepth_; }
  std::vector<std::string> TakeHeldAnnouncements();
  // Broadcasts each title as "NEW_ACHIEVEMENT", in order.
  static void Announce(const std::vector<std::string>& titles);

  // All 94 live records: first try, first hint, speed, daily puzzle, login days, the level lists
  // in mode order, chapters, stars, diamonds.
  std::vector<DataGameAchievementSave*> GetAllAchievement();
  // The same records: the complete ones, then those in progress, then the claimed ones, each
  // group in GetAllAchievement order.
  std::vector<DataGameAchievementSave*> GetSortAchievement();
  // Complete or claimed records "/" all records, for example "12/94".
  std::string GetProgress();

  void SaveFirstTry();
  void SaveFirstHint();
  void SaveFinishLevelIn10s();
  void SaveDailyPuzzle();
  void SaveContinuousLogin();
  void SaveLevel();
  void SaveChapter();
  void SaveStar();
  void SaveDiamond();
  void SaveAll();  // the nine above, in that order

  // Loads every family, building (and saving) only those that are not stored.
  void InitData();

  void Awake() override { InitData(); }

 private:
  void CheckSingle(DataGameAchievementSave& record, int times, void (DataGameAchievement::*save)());
  // Adds `times` to every record not yet at its target; no save.
  void CheckList(std::vector<DataGameAchievementSave>& list, int times);
  void Credit(DataGameAchievementSave& record, int times);

  int holdDepth_ = 0;
  std::vector<std::string> held_;
  // The texts of the level and chapter families' entries as last saved.
  EncodedList<std::vector<DataGameAchievementSave>> levelText_;
  EncodedList<DataGameAchievementSave> chapterText_;
};

}  // namespace hexfit
