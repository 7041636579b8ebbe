// Milliseconds since the process started, for start-up timing in the log.
#pragma once

#include <cstdint>

namespace hexfit {

int64_t MillisecondsSinceStart();

}  // namespace hexfit
