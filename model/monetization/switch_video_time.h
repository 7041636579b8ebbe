// When the last switch video started ("lastDT" in the records) and the minutes between two
// local times. The time is stored as the device's local date and time in the game's one text
// form ("2026-12-22 09:00:00", the form --clock takes) and read back the same way; a text that
// does not read back counts as no switch video yet.
#pragma once

#include <optional>

#include "platform/services/clock.h"

namespace hexfit {

inline constexpr const char* kLastDTKey = "lastDT";

// The earliest local time: what "never" compares as.
inline constexpr DateTime kMinDateTime{1, 1, 1, 0, 0, 0, 1};

std::optional<DateTime> ReadLastDT();
bool WriteLastDT(const DateTime& when);

// Minutes from `from` to `to`, fractional; negative when `to` is earlier.
double MinutesBetween(const DateTime& from, const DateTime& to);

}  // namespace hexfit
