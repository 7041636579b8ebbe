/*
 * Builds the wordmark inside one rect that is the parent of both parts, so moving or scaling that
 * rect carries the logo and the name together.
 */
#include "layout/wordmark.h"

#include "layout/widgets.h"

namespace hexfit::ui {

GameObject& AddWordmark(GameObject& parent, const std::string& name, Vec2 centre) {
  GameObject& mark = AddRect(parent, name, centre, {600, 420});
  // The logo ignores raycasts, so it never takes a touch.
  AddImage(mark, "Logo", "hex_logo", {0, 70}, {250, 250}).raycastTarget = false;
  Text& title = AddText(mark, "Name", "Hex<color=#FFD23F>fit</color>", {0, -110}, {560, 120}, 104,
                        Color::White(), TextAlign::MiddleCenter, true);
  title.shadow = true;
  return mark;
}

}  // namespace hexfit::ui
