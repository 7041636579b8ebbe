#include "platform/services/process_time.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace hexfit {

int64_t MillisecondsSinceStart() {
  // The kernel's own record of when the process began (field 22 of /proc/self/stat, in clock
  // ticks since boot), so the time before main counts too.
  FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return -1;
  char buf[1024];
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = '\0';
  const char* p = buf;
  for (const char* q = buf; *q; ++q) {
    if (*q == ')') p = q;  // the name may hold spaces; fields start after its closing bracket
  }
  unsigned long long start = 0;
  int field = 2;
  for (const char* q = p + 1; *q && field < 22; ++q) {
    if (*q == ' ') {
      ++field;
      if (field == 22) std::sscanf(q + 1, "%llu", &start);
    }
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  double startMs = start / ticks * 1000.0;
  double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
  return static_cast<int64_t>(nowMs - startMs);
}

}  // namespace hexfit
