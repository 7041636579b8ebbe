// Where a graphic lies: the rect of its object, or the sprite's own size for an image on an
// object without rect data. Shared by the renderer and the ray test so both agree.
#pragma once

#include <utility>

#include "platform/engine/math.h"

namespace hexfit {

class GameObject;
class Graphic;

// {min, max} in the object's local units, relative to its position.
std::pair<Vec2, Vec2> GraphicLocalRect(const Graphic& graphic);
bool GraphicContains(const Graphic& graphic, Vec2 world);
bool LocalRectContains(const GameObject& object, Vec2 world);

}  // namespace hexfit
