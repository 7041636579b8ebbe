#include "layout/text_column.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit::ui {
namespace {

// A character of the game's face is at most about this share of its size wide, on average
// over a line; a line is this share of the size high.
constexpr float kCharacterWidth = 0.56f;
constexpr float kLineHeight = 1.2f;

// Characters, not bytes: the continuation bytes of UTF-8 take no room of their own.
size_t Characters(const std::string& line) {
  return static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

float TextColumn::NeededHeight(const Text& text, float width) {
  const std::string plain = text.richText ? text.PlainText() : text.text;
  const float perLine =
      std::max(1.0f, width / (kCharacterWidth * static_cast<float>(text.fontSize)));
  size_t lines = 0;
  size_t start = 0;
  while (true) {
    const size_t end = plain.find('\n', start);
    const std::string line = plain.substr(start, end == std::string::npos ? end : end - start);
    lines += std::max<size_t>(
        1, static_cast<size_t>(std::ceil(static_cast<float>(Characters(line)) / perLine)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return static_cast<float>(lines) * kLineHeight * text.lineSpacing *
         static_cast<float>(text.fontSize);
}

void TextColumn::LateUpdate() {
  GameObject& column = gameObject();
  std::string now;
  for (size_t i = 0; i < column.childCount(); ++i) {
    const GameObject& child = column.GetChild(i);
    if (const Text* t = child.GetComponent<Text>()) now += t->text + '\x1f';
    now += child.activeSelf() ? '1' : '0';
  }
  if (now == arranged_) return;
  arranged_ = now;
  const float width = column.RectSize().x;
  float y = topPadding;
  for (size_t i = 0; i < column.childCount(); ++i) {
    GameObject& child = column.GetChild(i);
    if (!child.activeSelf()) continue;
    Vec2 size = child.RectSize();
    if (const Text* t = child.GetComponent<Text>(); t && t->wrap && !t->bestFit) {
      size.y = NeededHeight(*t, size.x);
      child.SetSize(size);
    }
    child.SetLocalPosition({width / 2, -(y + size.y / 2), 0});
    y += size.y + spacing;
  }
  column.SetSize({width, y + topPadding});
}

}  // namespace hexfit::ui
