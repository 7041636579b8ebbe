/*
 * Turns one won level into everything it changes: statistics, level states, star unlocks,
 * diamonds, hints and achievements. RecordLevelWin opens a transaction and passes the win to the
 * daily or the chapter routine, which update the stores and fill in the LevelWin handed back to
 * the caller. Rewards depend on whether this is the level's first win, so that is settled before
 * the level is marked finished.
 */
#include "model/progression/level_win.h"

#include <optional>

#include "foundation/counts.h"
#include "foundation/game_save_data.h"
#include "model/progression/daily_catalogue.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "model/progression/data_statistics.h"
#include "model/progression/game_mode_catalogue.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

using Mode = Define::GameMode;

// A level that does not exist counts as not finished.
bool Finished(const DataGameLevelSave* level) {
  return level && level->levelState == Define::LevelState::isFinish;
}

int StarTotal(const DataGameProgress& progress) {
  return SumOfCounts(progress.GetDataGameModeProgressList());
}

bool AllDailyFinished(const DataGameUser& user) {
  const DataGameUserSave& save = user.GetDataGameUser();
  for (const DailyModeEntry& daily : DailyCatalogue()) {
    // The catalogue entry holds a pointer to member, which picks that difficulty's task out of the
    // user record.
    const std::optional<DataGameLevelSave>& task = save.*daily.task;
    if (!task || task->levelState != Define::LevelState::isFinish) return false;
  }
  return true;
}

// The lower bound keeps out 0, which the remainder test alone would accept.
bool GiftLevel(int levelId) {
  return levelId >= kGiftLevelStep && levelId % kGiftLevelStep == 0;
}

void RecordChapterWin(const LevelWinInput& in, LevelWin& win, DataGameProgress& progress,
                      DataGameUser* user, DataGameAchievement* ach) {
  const int modeId = in.mode.id;
  const int levelId = in.levelId;
  const bool rotate = in.type == Mode::rotate;
  // Has to be read before the level is marked finished below; afterwards every win would look like
  // a replay.
  win.firstWin = !Finished(rotate ? progress.GetRotateGameLevelData(modeId, levelId)
                                  : progress.GetGameLevelData(modeId, levelId));
  if (ach) {
    ach->CheckFirstTry(1);
    if (in.restTime >= 0) ach->CheckFinishLevelIn10s(1);
  }
  if (rotate) {
    progress.SetRotateGameModeLevelFinish(modeId, levelId);
    progress.OpenRotateNextLevel(modeId, levelId);
  } else {
    progress.SetGameModeLevelFinish(modeId, levelId);
    progress.OpenNextLevel(modeId, levelId);
  }
  // Replays have counted towards the achievements above, but earn nothing from here on.
  if (!win.firstWin) return;

  if (rotate) {
    win.diamonds = kRotateWinCoins;
    // The look-up answers nullptr past the end, so this holds for a mode's last level: in a mode
    // of 60, winning level 60 asks for 61.
    win.rotateModeDone = !progress.GetRotateGameLevelData(modeId, levelId + 1);
    if (win.rotateModeDone) win.diamonds += kRotateModeDoneCoins;
    if (user) user->AddUserCoins(win.diamonds);
    if (ach) {
      ach->CheckDiamond(kRotateWinCoins);
      if (win.rotateModeDone) ach->CheckDiamond(kRotateModeDoneCoins);
    }
  } else {
    if (ach) {
      // The achievement calls take the mode counted from 0, so mode 1 is passed as 0.
      ach->CheckLevel(modeId - 1, 1);
      ach->CheckStar(1);
      ach->CheckChapter(modeId - 1, 1);
    }
    // Only the win that brings the total to a threshold opens what it stands for: a replay at
    // the same total has nothing to open.
    int stars = StarTotal(progress);
    // The total already includes this win. With 300 mapped to mode 13, going from 299 to 300 opens
    // that mode.
    if (auto it = in.thresholds.find(stars); it != in.thresholds.end()) {
      win.unlockStars = stars;
      win.unlockModeId = it->second;
      // The rotate entry's id names the variant, so it must not be opened as a normal mode; it is
      // only reported in win.
      if (stars != kRotateUnlockStars) progress.OpenGameMode(it->second);
    }
  }
  if (GiftLevel(levelId)) {
    win.giftHints = kGiftLevelHints;
    if (user) user->AddUserTipGifts(win.giftHints);
  }
}

void RecordDailyWin(const LevelWinInput& in, LevelWin& win, DataGameUser* user,
                    DataGameAchievement* ach) {
  const DailyModeEntry* daily = FindDailyMode(in.mode.id);
  if (!daily || !user) {
    LogError("RecordLevelWin: mode " + std::to_string(in.mode.id) + " is not a daily puzzle");
    return;
  }
  const std::optional<DataGameLevelSave>& task = user->GetDataGameUser().*daily->task;
  // Both must say unsolved: the copy the level was started from can be older than the record
  // (played again straight after a win).
  win.firstWin = !in.solvedBefore && !(task && task->levelState == Define::LevelState::isFinish);
  if (!win.firstWin) return;
  (user->*daily->finishTask)();
  win.giftHints = daily->hints;
  user->AddUserTipGifts(win.giftHints);
  if (ach) {
    ach->CheckFirstTry(1);
    if (in.restTime >= 0) ach->CheckFinishLevelIn10s(1);
    // Read after the task above was marked finished, so the win of the last open puzzle completes
    // the set.
    if (AllDailyFinished(*user)) ach->CheckDailyPuzzle(1);
  }
}

}  // namespace

LevelWin RecordLevelWin(const LevelWinInput& in) {
  LevelWin win;
  win.type = in.type;
  win.modeId = in.mode.id;
  win.levelId = in.levelId;
  DataGameProgress* progress = DataGameProgress::Instance();
  DataGameUser* user = DataGameUser::Instance();
  DataGameAchievement* ach = DataGameAchievement::Instance();
  if (progress) win.starsBefore = StarTotal(*progress);

  // Lives until the function returns, so all the saves below are committed together.
  GameSaveData::Transaction commit;
  if (ach) ach->HoldAnnouncements();
  if (DataStatistics* stats = DataStatistics::Instance()) stats->WinBattle(in.mode.gameModeName);
  if (in.type == Mode::daily) {
    RecordDailyWin(in, win, user, ach);
  } else if (progress) {
    // Ends with this block, before the transaction does, so the held level lists are written
    // inside the commit.
    DataGameProgress::HeldSaves once;
    RecordChapterWin(in, win, *progress, user, ach);
  }
  if (ach) win.completedAchievements = ach->TakeHeldAnnouncements();
  return win;
}

}  // namespace hexfit
