#include "foundation/data_setting.h"

#include "foundation/game_save_data.h"

namespace hexfit {

void DataSetting::InitData() {
  GameSaveData* data = GameSaveData::Instance();
  if (!data) return;  // shutting down: the switches stay at their creation values
  LoadResult<DataSettingSave> loaded = data->Load<DataSettingSave>(SaveName);
  if (loaded.value) {
    save = *loaded.value;
    return;
  }
  // Nothing stored, or a text that cannot be read (kept aside by Load): start with both on.
  save = DataSettingSave{};
  Save();
}

void DataSetting::Save() {
  if (GameSaveData* data = GameSaveData::Instance()) data->Save(SaveName, save);
}

void DataSetting::SetGameSound(bool soun) {
  save.sound = soun;
  Save();
}

void DataSetting::SetGameMusic(bool mus) {
  save.music = mus;
  Save();
}

}  // namespace hexfit
