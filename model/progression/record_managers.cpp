/*
 * Brings the managers up by asking for each instance and ignoring the result.
 */
#include "model/progression/record_managers.h"

#include "foundation/data_setting.h"
#include "foundation/game_save_data.h"
#include "model/progression/data_game_achievement.h"
#include "model/progression/data_game_gifts.h"
#include "model/progression/data_game_progress.h"
#include "model/progression/data_game_user.h"

namespace hexfit {

void StartRecordManagers() {
  // Stays open until the function returns, so it must come before the first Instance() call.
  GameSaveData::Transaction once;
  DataGameAchievement::Instance();
  DataGameProgress::Instance();
  DataSetting::Instance();
  DataGameUser::Instance();
  DataGameGifts::Instance();
}

}  // namespace hexfit
