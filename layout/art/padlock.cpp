#include "layout/art/padlock.h"

namespace hexfit::art {

void DrawPadlock(Canvas& canvas, Vec2 centre, float s, const PadlockLook& look) {
  // Laid out on a box from y = -17 (top of the shackle) to +19 (bottom of the body).
  Vec2 c{centre.x, centre.y - 1.0f * s};
  float ring = 9.0f * s;
  float thick = 5.0f * s;
  Vec2 hub{c.x, c.y - 5.0f * s};
  Shape shackle = Arc(hub, ring, 180.0f, 360.0f, thick)
                      .Union(Polyline({{c.x - ring, hub.y}, {c.x - ring, c.y + 2 * s}}, thick))
                      .Union(Polyline({{c.x + ring, hub.y}, {c.x + ring, c.y + 2 * s}}, thick));
  canvas.Fill(shackle, Paint::Linear({c.x - ring, 0}, Lighten(look.shackle, 0.25f), {c.x + ring, 0},
                                     Lighten(look.shackle, -0.2f)));

  Bounds bodyBox{c.x - 14 * s, c.y - 1 * s, c.x + 14 * s, c.y + 20 * s};
  Shape body = RoundedRect(bodyBox, 4.5f * s);
  canvas.Shadow(body, {0, 1.5f * s}, 1.5f * s, Color{0, 0, 0, 0.35f});
  canvas.Fill(body, Paint::Linear({0, bodyBox.top}, Lighten(look.body, 0.18f), {0, bodyBox.bottom},
                                  Lighten(look.body, -0.18f)));
  // A light band along the top edge reads as the body's bevel.
  Shape topBand = body.Intersect(
      RoundedRect({bodyBox.left, bodyBox.top, bodyBox.right, bodyBox.top + 3 * s}, 0));
  canvas.Fill(topBand, Lighten(look.body, 0.4f).WithAlpha(0.6f));

  Shape keyhole = Circle({c.x, c.y + 7.5f * s}, 3.2f * s)
                      .Union(Polyline({{c.x, c.y + 8 * s}, {c.x, c.y + 13.5f * s}}, 2.6f * s));
  canvas.Fill(keyhole, look.keyhole);
}

}  // namespace hexfit::art
