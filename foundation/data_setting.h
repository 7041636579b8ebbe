// The player's two sound switches, kept in the preference store under "DataSettingSave".
#pragma once

#include <tuple>

#include "foundation/save_codec.h"
#include "foundation/singleton.h"

namespace hexfit {

struct DataSettingSave {
  bool sound = true;  // sound effects on
  bool music = true;  // music on

  static constexpr auto kMembers = std::make_tuple(SaveField("sound", &DataSettingSave::sound),
                                                   SaveField("music", &DataSettingSave::music));
};

class DataSetting : public Singleton<DataSetting> {
  HEXFIT_COMPONENT(DataSetting)
 public:
  static constexpr const char* SaveName = "DataSettingSave";

  DataSettingSave save;

  bool GetGameSound() const { return save.sound; }
  bool GetGameMusic() const { return save.music; }
  // Each saves the record at once.
  void SetGameSound(bool soun);
  void SetGameMusic(bool mus);

  // Reads the record, or stores a fresh one (both switches on) when there is none to read.
  void InitData();
  void Save();

  void Awake() override { InitData(); }
};

}  // namespace hexfit
