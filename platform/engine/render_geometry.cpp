/*
 * Works out the local rectangle a graphic covers and tests world points against it, or against an
 * object's own rect, after taking the point through the inverse world matrix.
 */
#include "platform/engine/render_geometry.h"

#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {

std::pair<Vec2, Vec2> GraphicLocalRect(const Graphic& graphic) {
  const GameObject& o = graphic.gameObject();
  if (o.hasRect()) return o.LocalRect();
  if (auto* image = dynamic_cast<const Image*>(&graphic); image && image->sprite) {
    Vec2 half{image->sprite->width * 0.5f, image->sprite->height * 0.5f};
    return {{-half.x, -half.y}, half};
  }
  // Without a rect or sprite the area is empty, and Inside rejects it.
  return {{0, 0}, {0, 0}};
}

namespace {

bool Inside(std::pair<Vec2, Vec2> r, Vec2 p) {
  // Borders count as inside, but a rect without width or height contains nothing.
  return p.x >= r.first.x && p.x <= r.second.x && p.y >= r.first.y && p.y <= r.second.y &&
         r.second.x > r.first.x && r.second.y > r.first.y;
}

}  // namespace

bool GraphicContains(const Graphic& graphic, Vec2 world) {
  Vec2 local = graphic.gameObject().WorldMatrix().Inverse().Apply(world);
  return Inside(GraphicLocalRect(graphic), local);
}

bool LocalRectContains(const GameObject& object, Vec2 world) {
  Vec2 local = object.WorldMatrix().Inverse().Apply(world);
  return Inside(object.LocalRect(), local);
}

}  // namespace hexfit
