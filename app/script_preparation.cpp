/*
 * Brings stored progress to the state a script's prepare command asks for. PrepareStoredProgress
 * checks the count, then either has WinNormalLevels finish levels through the progress manager or
 * adjusts a balance through the user manager. Both aim at a total, so what is already stored
 * counts towards it.
 */
#include "app/script_preparation.h"

#include <charconv>
#include <map>

#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"
#include "platform/script/script.h"
#include "screens/puzzle/ui_game.h"

namespace hexfit {
namespace {

// The whole word must be a number: "12x" stops short of the end, an empty or overflowing word sets
// ec, and "-1" parses but fails the last test.
bool ToCount(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && out >= 0;
}

bool WinNormalLevels(int stars, std::string& error) {
  DataGameProgress* progress = DataGameProgress::Instance();
  if (!progress) {
    error = "no progress manager";
    return false;
  }
  int won = 0;
  for (size_t m = 0; m < progress->GetDataGameModeList().size() && won < stars; ++m) {
    // A chapter still locked is played only once its threshold is reached: take the next.
    if (progress->GetDataGameModeList()[m].isLock) continue;
    const DataGameModeSave& mode = progress->GetDataGameModeList()[m];
    // The id and level count are copied here, so the inner loop does not use the reference while
    // its calls change the progress.
    const int modeId = mode.id;
    const int levels = static_cast<int>(mode.levels.size());
    for (int level = 1; level <= levels && won < stars; ++level) {
      const DataGameLevelSave* l = progress->GetGameLevelData(modeId, level);
      // A level finished earlier counts without being won again: with 3 finished, "stars 5" adds
      // two wins.
      if (l && l->levelState == Define::LevelState::isFinish) {
        ++won;
        continue;
      }
      progress->SetGameModeLevelFinish(modeId, level);
      progress->OpenNextLevel(modeId, level);
      ++won;
    }
    // A chapter whose star threshold is now reached opens, as after a win.
    int total = 0;
    // Summed anew after each chapter, so a chapter opened here can still be played if it comes
    // later in the list.
    for (int n : progress->GetDataGameModeProgressList()) total += n;
    for (const auto& [threshold, modeToOpen] : UIGame::StarThresholds()) {
      // 30 announces the rotate variant, which the home opens itself.
      if (threshold != 30 && total >= threshold) progress->OpenGameMode(modeToOpen);
    }
  }
  // Falling short is an error, but the wins made so far stay recorded.
  if (won < stars) {
    error = "the catalogue holds only " + std::to_string(won) + " levels";
    return false;
  }
  return true;
}

}  // namespace

bool PrepareStoredProgress(Context&, const std::vector<std::string>& args, std::string& error) {
  int n = 0;
  if (args.size() != 2 || !ToCount(args[1], n)) {
    error = "prepare takes a word and a count: stars N, diamonds N or hints N";
    return false;
  }
  const std::string& what = args[0];
  if (what == "stars") return WinNormalLevels(n, error);
  if (what == "diamonds" || what == "hints") {
    DataGameUser* user = DataGameUser::Instance();
    if (!user) {
      error = "no wallet";
      return false;
    }
    const DataGameUserSave& save = user->GetDataGameUser();
    if (what == "diamonds") {
      // The manager adds, so the difference is passed: from 20 to 50 adds 30, from 20 to 5 adds
      // -15.
      user->AddUserCoins(n - save.coins);
    } else {
      user->AddUserTipGifts(n - save.tipGifts);
    }
    return true;
  }
  error = "cannot prepare '" + what + "'";
  return false;
}

void InstallStorePreparation(ScriptRunner& runner) {
  runner.prepare = PrepareStoredProgress;
}

}  // namespace hexfit
