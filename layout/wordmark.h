// The game's name as it is written everywhere it stands on its own: the loading screen and the
// home show the same logo over the same two-coloured name.
#pragma once

#include <string>

#include "platform/engine/math.h"

namespace hexfit {

class GameObject;

namespace ui {

// The logo with the name under it, centred on `centre`, in a rect named `name`; about 420
// units tall. The name's text object is "Name".
GameObject& AddWordmark(GameObject& parent, const std::string& name, Vec2 centre);

}  // namespace ui
}  // namespace hexfit
