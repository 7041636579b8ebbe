// Decides which reminders a run leaves on the device: one per delay of the remote configuration
// (24, 72 and 120 hours by default), reminder i for delay i. An earlier reminder says something
// friendly picked at random; one 120 hours away or more says that new game modes are waiting.
// Nothing is remembered or cancelled: every run schedules reminders 0, 1, 2 … afresh from its
// own moment.
//
// The start-up gate calls SetNotifications once per run, when the ad parameters are in; only a
// run with the Android bridge has a gate, so the desktop schedules nothing. The delays come
// from `delaySource`, which the ad manager sets when it makes this manager: the reminders know
// nothing of ads.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/app_identity.h"
#include "foundation/singleton.h"

namespace hexfit {

class AlarmReceiver : public Singleton<AlarmReceiver> {
  HEXFIT_COMPONENT(AlarmReceiver)
 public:
  // The name under the app's icon; every reminder carries it as its title.
  static constexpr const char* kProductName = kAppProductName;
  // From this many hours on a player who comes back has modes to open.
  static constexpr int kUnlockHours = 120;
  static constexpr std::array<const char*, 4> kFriendlyTexts = {
      "Long time no see, we miss you.",
      "Got tired? Now is the time to relax!",
      "Boring day,let's kill the time!",
      "You got a gift, come to check it out.",
  };
  static constexpr const char* kUnlockText = "There are new game mode unlocked, come to play it!";

  // The reminders' delays in hours; without one nothing is scheduled.
  std::function<std::vector<int>()> delaySource;

  void SetNotifications();

  // The reminder's delay in seconds. The minutes pass through a 32-bit float on their way, as
  // the receiver has always been given them: beyond 2^24 minutes the seconds are the float's.
  static double SecondsOf(int hours);
};

}  // namespace hexfit
