/*
 * Turns calendar times into second counts to measure the gap between them, and keeps the last
 * switch video's time in the save data.
 */
#include "model/monetization/switch_video_time.h"

#include "foundation/game_save_data.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar.
int64_t DayNumber(int y, int m, int d) {
  // The year is taken to begin in March, which puts the leap day at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days before the month, counted from March: April 1 gives (153 + 2) / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year cycle has 146097 days. Only differences of results are used, so the starting day
  // cancels out.
  return era * 146097 + doe;
}

int64_t Seconds(const DateTime& t) {
  return DayNumber(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

double MinutesBetween(const DateTime& from, const DateTime& to) {
  // Dividing as a double keeps the fraction: 90 seconds are 1.5 minutes.
  return static_cast<double>(Seconds(to) - Seconds(from)) / 60.0;
}

std::optional<DateTime> ReadLastDT() {
  GameSaveData* save = GameSaveData::Instance();
  if (!save || !save->Exist(kLastDTKey)) return std::nullopt;
  LoadResult<std::string> loaded = save->Load<std::string>(kLastDTKey);
  if (!loaded.value) {
    LogWarning("lastDT: the stored time cannot be read; no switch video counts as shown");
    return std::nullopt;
  }
  std::optional<DateTime> when = ParseDateTime(*loaded.value);
  if (!when) {
    LogWarning("lastDT: '" + OneLine(*loaded.value) +
               "' is not a date and time; no switch video counts as shown");
  }
  return when;
}

bool WriteLastDT(const DateTime& when) {
  GameSaveData* save = GameSaveData::Instance();
  return save && save->Save(kLastDTKey, when.ToString());
}

}  // namespace hexfit
