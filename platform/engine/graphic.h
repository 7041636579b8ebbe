// What the renderer draws: images (a sprite, tinted) and texts, plus the two helpers that act on
// a whole subtree: CanvasGroup (alpha, whether it takes rays) and Mask (clips to its rect).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/font_face.h"
#include "platform/engine/math.h"
#include "platform/engine/resources.h"

namespace hexfit {

class Graphic : public Component {
 public:
  Graphic() { SetTraits(kTraitGraphic | kTraitNoUpdate); }
  Color color = Color::White();
  // Takes presses (and so shields what lies beneath it).
  bool raycastTarget = true;
};

class Image final : public Graphic {
  HEXFIT_COMPONENT(Image)
 public:
  Image() = default;
  explicit Image(const Sprite* s) : sprite(s) {}
  const Sprite* sprite = nullptr;  // none: a plain rectangle of the colour
  enum class Type { Simple, Sliced, FilledHorizontal };
  Type type = Type::Simple;
  float fillAmount = 1;  // for FilledHorizontal, 0..1 from the left
  bool preserveAspect = false;
  // Size the object's rect to the sprite's own size.
  void SetNativeSize();
};

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A run of text in one colour, after the <color=#rrggbb> tags are read.
struct TextRun {
  std::string text;
  Color color;
};

class Text final : public Graphic {
  HEXFIT_COMPONENT(Text)
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string t) : Text() { text = std::move(t); }
  std::string text;
  int fontSize = 32;
  bool bold = false;
  FontFace face = FontFace::Body;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;
  // Optional soft shadow that keeps light text readable on bright art.
  bool shadow = false;
  // Shrinks the font (down to minSize) until one line fits the rect's width, for labels
  // whose text the layout cannot know in advance.
  bool bestFit = false;
  int minSize = 10;
  // At most this many lines (0: as many as it takes); a text longer than that, or one line of
  // a best fit still wider than its rect at minSize, ends in an ellipsis where it is cut.
  int maxLines = 0;

  // Splits the text into coloured runs; tags that do not parse are kept as plain text.
  std::vector<TextRun> Runs() const;
  // The text without its tags.
  std::string PlainText() const;
};

std::vector<TextRun> ParseRichText(const std::string& text, Color base);

class CanvasGroup final : public Component {
  HEXFIT_COMPONENT(CanvasGroup)
 public:
  CanvasGroup() { SetTraits(kTraitCanvasGroup | kTraitNoUpdate); }
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

// Clips everything below it to its own rect (axis-aligned).
class Mask final : public Component {
  HEXFIT_COMPONENT(Mask)
 public:
  Mask() { SetTraits(kTraitMask | kTraitNoUpdate); }
};

// Alpha of all CanvasGroups from the object up.
float GroupAlpha(const GameObject& object);
// Whether presses may reach this object (no CanvasGroup above it blocks them).
bool GroupTakesRays(const GameObject& object);

}  // namespace hexfit
