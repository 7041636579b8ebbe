/*
 * Turns the list of delays from delaySource into reminders, handing each usable one to
 * NotificationUtil with its text and its time in seconds. Negative delays are skipped, and nothing
 * is scheduled when there is no source.
 */
#include "model/engagement/alarm_receiver.h"

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/utils.h"
#include "model/engagement/notification_util.h"
#include "platform/services/log.h"

namespace hexfit {

// For example, 24 hours become 1440 minutes and then 86400 seconds.
double AlarmReceiver::SecondsOf(int hours) {
  // The minutes in 64 bits first, so no remote number of hours can overflow them.
  const float minutes = static_cast<float>(static_cast<int64_t>(hours) * 60);
  return static_cast<double>(minutes * 60.0f);
}

void AlarmReceiver::SetNotifications() {
  NotificationUtil* util = NotificationUtil::Instance();
  if (!util) return;
  // Calling an empty std::function would throw, so this check must come before the call below.
  if (!delaySource) {
    LogWarning("SetNotifications: nothing says when the reminders are due; none is set");
    return;
  }
  const std::vector<int> delays = delaySource();
  LogInfo("SetNotifications timespan count: " + std::to_string(delays.size()));
  const std::string title = kProductName;
  for (size_t n = 0; n < delays.size(); ++n) {
    // The reminder's number is its place in the list, so a skipped delay leaves a gap and the
    // later ones keep their numbers.
    const int i = static_cast<int>(n);
    const int h = delays[n];
    if (h < 0) {
      // The receiver would post it at once, in the middle of the player's game.
      LogWarning("SetNotifications: reminder " + std::to_string(i) + " has a delay of " +
                 std::to_string(h) + " hours, which is past; it is not set");
      continue;
    }
    const double seconds = SecondsOf(h);
    if (h < kUnlockHours) {
      // The 4 is the size of kFriendlyTexts and must change along with it.
      const std::string text = kFriendlyTexts[static_cast<size_t>(Utils::GetRandomInt(4))];
      util->NotificationMessage(i, text, title, text, seconds);
      LogInfo("SetNotifications index: " + std::to_string(i) + ", title: " + title +
              ", sec: " + LogNumber(seconds));
    } else {
      util->NotificationMessage(i, kUnlockText, title, kUnlockText, seconds);
    }
  }
}

}  // namespace hexfit
