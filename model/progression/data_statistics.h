// Three lifetime figures: levels started, levels won (replays included) and whether the player
// has rated the game. The number of starts paces the interstitials.
//
//   DataStatistics::Instance()->StartBattle(modeName);  // every level start
//   DataStatistics::Instance()->WinBattle(modeName);    // every win
#pragma once

#include <string>
#include <tuple>

#include "foundation/counts.h"
#include "foundation/save_codec.h"
#include "foundation/singleton.h"

namespace hexfit {

class DataStatistics : public Singleton<DataStatistics> {
  HEXFIT_COMPONENT(DataStatistics)
 public:
  // {"isRated":false,"playtimes":12,"wintimes":9}
  struct DataStatisticsSave {
    bool isRated = false;
    int playtimes = 0;
    int wintimes = 0;

    bool operator==(const DataStatisticsSave&) const = default;

    void Repair(SaveRepairs& repairs) {
      repairs.Clamp("playtimes", playtimes, 0, kCountMax);
      repairs.Clamp("wintimes", wintimes, 0, kCountMax);
    }

    static constexpr auto kMembers =
        std::make_tuple(SaveField("isRated", &DataStatisticsSave::isRated),
                        SaveField("playtimes", &DataStatisticsSave::playtimes),
                        SaveField("wintimes", &DataStatisticsSave::wintimes));
  };

  static constexpr const char* keyData = "DataStatistics";

  DataStatisticsSave dataSave;

  int playTimes() const { return dataSave.playtimes; }
  int winTimes() const { return dataSave.wintimes; }
  bool isRated() const { return dataSave.isRated; }
  bool IsFirstPlay() const { return dataSave.playtimes == 0; }
  // True right after the first win has been counted.
  bool IsFirstWin() const { return dataSave.wintimes == 1; }
  // A level was started in this run and not yet won (the interstitials' pacing: the win of
  // the level under way is the one that asks with the count of starts). Not stored.
  bool battleUnderWay() const { return battleUnderWay_; }

  void SetRated();
  // The mode name is accepted for the callers' sake and not used.
  void StartBattle(const std::string& modename);
  void WinBattle(const std::string& modename);
  void Save();

  // A stored text that cannot be read is logged ("InitData exception = ...") and the figures
  // start again from zero; the text itself is kept under "DataStatistics.damaged".
  void InitData();

  void Awake() override { InitData(); }

 private:
  bool battleUnderWay_ = false;
};

}  // namespace hexfit
