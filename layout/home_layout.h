// The looks of the home, the options screen, the quit window, the leave-level question and the
// welcome card. Each Build function adds its panel (named after its class) under `canvas`,
// binds the members and buttons and gives it its show animation.
#pragma once

// The classes in full, so the results convert to the controller's UIDialog members.
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_login.h"
#include "screens/shell/ui_option.h"
#include "screens/shell/ui_quit_window.h"
#include "screens/shell/ui_tip_quit.h"

namespace hexfit {

class GameObject;

UIHome& BuildHome(GameObject& canvas);
UIOption& BuildOption(GameObject& canvas);
UIQuitWindow& BuildQuitWindow(GameObject& canvas);
UILogin& BuildLogin(GameObject& canvas);
UITipQuit& BuildTipQuit(GameObject& canvas);

}  // namespace hexfit
