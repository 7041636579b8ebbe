// Who the app is to the outside: the store, the analytics, the check server, the promoted apps'
// tracking links and the reminders all know it by these, so they are written once.
#pragma once

namespace hexfit {

// The application id, as the store and the analytics know it.
inline constexpr const char* kAppPackageName = "com.velmar.hexfit";
// The name under the app's icon.
inline constexpr const char* kAppProductName = "Hexfit";
// The app's store page: what a share links to while no configuration says otherwise.
inline constexpr const char* kAppShareUrl =
    "https://play.google.com/store/apps/details?id=com.velmar.hexfit";

}  // namespace hexfit
