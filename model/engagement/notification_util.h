// Hands one reminder to the app's Android side, whose notification receiver posts it when its
// time comes. Without the Android bridge (the desktop) nothing is handed anywhere.
//
//   NotificationUtil::Instance()->NotificationMessage(0, text, "Hexfit", text, 86400);
#pragma once

#include <optional>
#include <string>

#include "foundation/singleton.h"

namespace hexfit {

class NotificationUtil : public Singleton<NotificationUtil> {
  HEXFIT_COMPONENT(NotificationUtil)
 public:
  // The receiver of the app's Android layer; the game addresses it only by this name.
  static constexpr const char* notificationClassName = "com.velmar.notification.AlarmReceiver";

  // Asks the receiver to post (ticker, title, content) `sec` seconds from now, tagged `index`.
  // A time that is not a number or does not fit the receiver's int of seconds is refused with a
  // warning: cut down to an int it would come out as another time, often one already past.
  void NotificationMessage(int index, const std::string& ticker, const std::string& title,
                           const std::string& content, double sec);

  // `sec` as the receiver's int of seconds (the fraction dropped), when it fits one.
  static std::optional<int> JavaSeconds(double sec);
};

}  // namespace hexfit
