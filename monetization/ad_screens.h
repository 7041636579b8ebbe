// What the ad manager asks of the screens. The manager belongs to the model and knows no screen;
// the controller, which holds every panel, fulfils this and hands itself over at start-up.
#pragma once

namespace hexfit {

class AdScreens {
 public:
  virtual ~AdScreens() = default;
  // Opens the plain quit window; false when the scene has none.
  virtual bool ShowQuitWindow() = 0;
  // Opens the list of the maker's other apps; false when the scene has none.
  virtual bool ShowMoreGames() = 0;
};

}  // namespace hexfit
