// Building blocks of the layout code: the canvas, rects, images, texts and buttons, placed in
// UI units relative to the parent's centre (y up) unless anchors say otherwise.
#pragma once

#include <string>

#include "layout/page_style.h"
#include "platform/engine/controls.h"
#include "platform/engine/graphic.h"
#include "platform/engine/tween.h"

namespace hexfit::ui {

// The root "Canvas": 720 × 1280 UI units, 100 to a world unit, centred on the camera.
GameObject& MakeCanvas(GameObject& sceneRoot, const std::string& name = "Canvas");
GameObject& AddRect(GameObject& parent, const std::string& name, Vec2 position, Vec2 size);
// A rect that fills its parent.
GameObject& AddStretched(GameObject& parent, const std::string& name);
const Sprite* UiSprite(GameObject& anywhere, const std::string& name);
Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite,
                Vec2 position, Vec2 size, Color tint = Color::White());
Text& AddText(GameObject& parent, const std::string& name, const std::string& text, Vec2 position,
              Vec2 size, int fontSize, Color color = Color::White(),
              TextAlign align = TextAlign::MiddleCenter, bool bold = false);
// A rounded button from the image set with a white bold label in a child named "Text".
Button& AddButton(GameObject& parent, const std::string& name, const std::string& sprite,
                  Vec2 position, Vec2 size, const std::string& label, int fontSize = 36);

// How things pop in here: a scale from `from` times their size up to it, a little past and back
// (Ease::OutBack), after `delay` seconds. The caller decides when it plays.
TweenScale& AddPopIn(GameObject& target, float from, float duration, float delay = 0);

// A line of body text with a shadow.
Text& AddLine(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
              Vec2 size, int fontSize, Color color = kLine);
// A white bold title with a shadow that shrinks to fit its rect.
Text& AddTitle(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
               Vec2 size, int fontSize);
// A small round count on a button's corner: an image named `name` holding a text `textName`;
// it widens for three digits and more.
Text& AddBadge(GameObject& parent, const std::string& name, const std::string& textName, Vec2 pos,
               const std::string& text);
// A button with an icon instead of a label; the icon does not take presses.
Button& AddIconButton(GameObject& parent, const std::string& name, const std::string& face,
                      const std::string& icon, Vec2 pos, Vec2 size);

// One of a bar of buttons that look alike: an icon on the left and a short label (a child
// named "Label") beside it.
Button& AddFooterButton(GameObject& parent, const std::string& name, const std::string& face,
                        const std::string& icon, const std::string& label, Vec2 pos, Vec2 size);

}  // namespace hexfit::ui
