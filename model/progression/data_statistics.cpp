/*
 * Keeps one statistics record in memory and writes the whole of it to the preference store after
 * each change.
 */
#include "model/progression/data_statistics.h"

#include "foundation/counts.h"
#include "foundation/game_save_data.h"
#include "model/progression/stored_record.h"
#include "platform/services/log.h"

namespace hexfit {

// A record that loads is used without being written back. With none to load, defaults are stored
// at once, so the key exists from the first start on.
void DataStatistics::InitData() {
  LoadResult<DataStatisticsSave> stored =
      LoadStoredRecord<DataStatisticsSave>("DataStatistics", keyData);
  if (stored.failed()) LogError("InitData exception = " + stored.error);
  if (stored.value) {
    dataSave = *stored.value;
    return;
  }
  dataSave = DataStatisticsSave{};
  Save();
}

void DataStatistics::SetRated() {
  dataSave.isRated = true;
  Save();
}

void DataStatistics::StartBattle(const std::string& /*modename*/) {
  dataSave.playtimes = AddToCount(dataSave.playtimes, 1);
  battleUnderWay_ = true;
  Save();
}

void DataStatistics::WinBattle(const std::string& /*modename*/) {
  dataSave.wintimes = AddToCount(dataSave.wintimes, 1);
  battleUnderWay_ = false;
  Save();
}

void DataStatistics::Save() {
  if (GameSaveData* data = GameSaveData::Instance()) data->Save(keyData, dataSave);
}

}  // namespace hexfit
