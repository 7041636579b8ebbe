/*
 * Passes a reminder to the Android receiver through the bridge, after checking that its delay can
 * be expressed in whole int seconds.
 */
#include "model/engagement/notification_util.h"

#include <cmath>
#include <limits>

#include "platform/services/android_bridge.h"
#include "platform/services/log.h"

namespace hexfit {

std::optional<int> NotificationUtil::JavaSeconds(double sec) {
  // NaN would pass both range comparisons below, so it has to be caught here.
  if (!std::isfinite(sec)) return std::nullopt;
  const double whole = std::trunc(sec);
  // The range is checked before the cast, since converting a double that does not fit an int is
  // undefined. Truncating first lets 2147483647.5 through as 2147483647.
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

void NotificationUtil::NotificationMessage(int index, const std::string& ticker,
                                           const std::string& title, const std::string& content,
                                           double sec) {
  AndroidBridge& bridge = context().bridge();
  if (!bridge.IsAvailable()) return;
  const std::optional<int> seconds = JavaSeconds(sec);
  if (!seconds) {
    LogWarning("NotificationMessage: reminder " + std::to_string(index) + " at " + LogNumber(sec) +
               " seconds does not fit the receiver's seconds; it is not set");
    return;
  }
  // Making one loads the receiver's class on the Java side; its alarms are static.
  bridge.NewObject(notificationClassName);
  bridge.CallStatic(notificationClassName, "startAlarm", {index, ticker, title, content, *seconds});
}

}  // namespace hexfit
