/*
 * Builds the objects that layouts are made of, each helper resting on a simpler one: AddRect
 * places an object, AddImage and AddText give it a graphic, and the buttons, badges and titles
 * combine those. Nothing is kept here between calls; what a helper returns is the component a
 * caller is likeliest to change.
 */
#include "layout/widgets.h"

#include "layout/badge_fit.h"
#include "layout/image_set.h"
#include "platform/engine/context.h"

namespace hexfit::ui {

// The canvas is as large as the screen in pixels and scaled down by the pixels in a world unit, so
// one UI unit is one pixel: 720 units at 100 to a world unit span 7.2. The camera is read once, at
// this call.
GameObject& MakeCanvas(GameObject& sceneRoot, const std::string& name) {
  GameObject& canvas = sceneRoot.AddChild(name);
  const Camera& cam = sceneRoot.context().mainCamera();
  canvas.rect().sizeDelta = cam.screenSize;
  canvas.SetLocalScale(1.0f / cam.PixelsPerWorldUnit());
  return canvas;
}

GameObject& AddRect(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& o = parent.AddChild(name);
  o.rect().sizeDelta = size;
  o.SetLocalPosition({position.x, position.y, 0});
  return o;
}

// With the anchors at opposite corners, a sizeDelta of zero means no difference from the parent's
// size.
GameObject& AddStretched(GameObject& parent, const std::string& name) {
  GameObject& o = parent.AddChild(name);
  RectData& r = o.rect();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  return o;
}

const Sprite* UiSprite(GameObject& anywhere, const std::string& name) {
  return anywhere.context().resources().FindSprite(kUiImageSet, name);
}

Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite,
                Vec2 position, Vec2 size, Color tint) {
  GameObject& o = AddRect(parent, name, position, size);
  Image& image = o.AddComponent<Image>(UiSprite(parent, sprite));
  image.color = tint;
  // The sprite may be null, and the image then keeps its default type.
  if (image.sprite && image.sprite->sliced()) image.type = Image::Type::Sliced;
  return image;
}

Text& AddText(GameObject& parent, const std::string& name, const std::string& text, Vec2 position,
              Vec2 size, int fontSize, Color color, TextAlign align, bool bold) {
  GameObject& o = AddRect(parent, name, position, size);
  Text& t = o.AddComponent<Text>(text);
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = align;
  t.bold = bold;
  // Bold texts are titles, labels and numbers: the display face. Sentences keep the body face.
  t.face = bold ? FontFace::Display : FontFace::Body;
  return t;
}

// The face image is also the button's target graphic. The label is 24 units narrower than the
// face, 12 free on each side. An empty label makes no text child, which AddIconButton and
// AddFooterButton use to put in their own content.
Button& AddButton(GameObject& parent, const std::string& name, const std::string& sprite,
                  Vec2 position, Vec2 size, const std::string& label, int fontSize) {
  Image& face = AddImage(parent, name, sprite, position, size);
  Button& button = face.gameObject().AddComponent<Button>();
  button.targetGraphic = &face;
  if (!label.empty()) {
    // The label sits on the face, above the darker base of the button art.
    Text& t = AddText(face.gameObject(), "Text", label, {0, size.y * 0.05f}, {size.x - 24, size.y},
                      fontSize, Color::White(), TextAlign::MiddleCenter, true);
    t.shadow = true;
  }
  return button;
}

Text& AddLine(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
              Vec2 size, int fontSize, Color color) {
  Text& t = AddText(parent, name, text, pos, size, fontSize, color);
  t.shadow = true;
  return t;
}

// Returns the text, not the badge image, which is its parent object. BadgeFit is pointed at that
// text so that it can follow the count.
Text& AddBadge(GameObject& parent, const std::string& name, const std::string& textName, Vec2 pos,
               const std::string& text) {
  Image& badge = AddImage(parent, name, "badge", pos, {44, 44});
  badge.raycastTarget = false;
  Text& t = AddText(badge.gameObject(), textName, text, {0, 1}, {38, 40}, kTypeSmall,
                    Color::White(), TextAlign::MiddleCenter, true);
  badge.gameObject().AddComponent<BadgeFit>().text = &t;
  return t;
}

Button& AddIconButton(GameObject& parent, const std::string& name, const std::string& face,
                      const std::string& icon, Vec2 pos, Vec2 size) {
  Button& b = AddButton(parent, name, face, pos, size, "");
  Image& i = AddImage(b.gameObject(), "Icon", icon, {0, 5}, {size.y * 0.6f, size.y * 0.6f});
  i.raycastTarget = false;
  return b;
}

// Lays the row out from the left edge. At 200 by 80 the icon is 46.4 wide with its middle at
// -62.8, and the label runs from -37.6 to 86. The width must exceed 30 plus 0.58 of the height, or
// the label has no room.
Button& AddFooterButton(GameObject& parent, const std::string& name, const std::string& face,
                        const std::string& icon, const std::string& label, Vec2 pos, Vec2 size) {
  Button& b = AddButton(parent, name, face, pos, size, "");
  GameObject& o = b.gameObject();
  // Icon left, label right, both on the face above the button's darker base.
  const float iconSize = size.y * 0.58f;
  const float inset = 14;
  const float iconX = -size.x * 0.5f + inset + iconSize * 0.5f;
  Image& i = AddImage(o, "Icon", icon, {iconX, 5}, {iconSize, iconSize});
  i.raycastTarget = false;
  const float textLeft = iconX + iconSize * 0.5f + 2;
  const float textRight = size.x * 0.5f - inset;
  Text& t = AddText(o, "Label", label, {(textLeft + textRight) * 0.5f, 5},
                    {textRight - textLeft, size.y * 0.6f}, kTypeBody, Color::White(),
                    TextAlign::MiddleCenter, true);
  t.shadow = true;
  return b;
}

Text& AddTitle(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
               Vec2 size, int fontSize) {
  Text& t = AddText(parent, name, text, pos, size, fontSize, Color::White(),
                    TextAlign::MiddleCenter, true);
  t.shadow = true;
  // This also makes a TextColumn keep the title's given height instead of reckoning one.
  t.bestFit = true;
  return t;
}

TweenScale& AddPopIn(GameObject& target, float from, float duration, float delay) {
  auto& pop = target.AddComponent<TweenScale>();
  // Only x and y start small; z is 1 at both ends.
  pop.from = {from, from, 1};
  pop.to = {1, 1, 1};
  pop.duration = duration;
  pop.delay = delay;
  pop.ease = Ease::OutBack;
  return pop;
}

}  // namespace hexfit::ui
