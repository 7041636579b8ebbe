// What the ad manager asks of the screens. The manager belongs to the model and knows no screen;
// the controller, which holds every panel, fulfils this and hands itself over at start-up.
#pragma once

#include <functional>

#include "model/promotion/self_ad_data.h"

namespace hexfit {

class AdScreens {
 public:
  virtual ~AdScreens() = default;
  // Opens the plain quit window; false when the scene has none.
  virtual bool ShowQuitWindow() = 0;
  // Opens the list of the maker's other apps; false when the scene has none.
  virtual bool ShowMoreGames() = 0;
  // Shows a promoted app's picture over everything (the "own" network's interstitial), made
  // from its template when the scene has none yet; `closed` runs once it has closed. False
  // when it cannot be shown.
  virtual bool ShowPromotion(const SelfAdUnit& /*unit*/, std::function<void()> /*closed*/) {
    return false;
  }
  // The promotional quit dialog with this app; `closed` runs when it closes (by either of its
  // buttons or the back key). False when the scene has none.
  virtual bool ShowPromotionQuit(const SelfAdUnit& /*unit*/, std::function<void()> /*closed*/) {
    return false;
  }
  virtual bool IsPromotionQuitShowing() { return false; }
};

}  // namespace hexfit
