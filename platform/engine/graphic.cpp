/*
 * Splits marked-up text into coloured runs and combines the CanvasGroups above an object into one
 * alpha or one yes or no. ParseRichText goes through the string once, from tag to tag; the top of
 * its colour stack paints the next piece, and Append joins pieces of equal colour. Runs and
 * PlainText both rely on that parser, so they agree on which tags count.
 */
#include "platform/engine/graphic.h"

#include <cstdlib>

#include "platform/engine/game_object.h"

namespace hexfit {

void Image::SetNativeSize() {
  if (sprite)
    gameObject().SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

namespace {

bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // strtoul would take a sign or leading spaces and stop quietly at a bad digit, so each character
  // is checked first.
  for (char c : hex) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  unsigned long v = std::strtoul(std::string(hex).c_str(), nullptr, 16);
  if (hex.size() == 6) {
    out = Color::FromHex(static_cast<unsigned>(v));
  } else {
    // Eight digits end in alpha: FF000080 shifts down to FF0000, and the low byte 0x80 gives
    // 128/255, about 0.5.
    out = Color::FromHex(static_cast<unsigned>(v >> 8), (v & 0xFF) / 255.0f);
  }
  return true;
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  // Joining here means an ignored tag does not split a run: "a<b>b" gives the single run "ab".
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), color});
  }
}

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color base) {
  std::vector<TextRun> runs;
  // The base colour stays at the bottom, since a closing tag pops only above it; back() is
  // therefore valid throughout.
  std::vector<Color> stack{base};
  size_t i = 0;
  while (i < text.size()) {
    size_t lt = text.find('<', i);
    if (lt == std::string::npos) {
      Append(runs, std::string_view(text).substr(i), stack.back());
      break;
    }
    Append(runs, std::string_view(text).substr(i, lt - i), stack.back());
    size_t gt = text.find('>', lt);
    if (gt == std::string::npos) {
      Append(runs, std::string_view(text).substr(lt), stack.back());
      break;
    }
    std::string_view tag = std::string_view(text).substr(lt + 1, gt - lt - 1);
    Color c;
    if (tag.rfind("color=#", 0) == 0 && ParseHexColor(tag.substr(7), c)) {
      // A tag's alpha scales with the base, so a fade of the whole text reaches its coloured parts
      // too.
      c.a *= base.a;
      stack.push_back(c);
    } else if (tag == "/color" && stack.size() > 1) {
      stack.pop_back();
    } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
      // Style tags are accepted and ignored: one face per text keeps the cache simple.
    } else {
      // Unknown tags, and a "/color" with nothing open, stay visible with their brackets.
      Append(runs, std::string_view(text).substr(lt, gt - lt + 1), stack.back());
    }
    i = gt + 1;
  }
  return runs;
}

std::vector<TextRun> Text::Runs() const {
  if (!richText) return {{text, color}};
  return ParseRichText(text, color);
}

std::string Text::PlainText() const {
  std::string out;
  for (auto& r : Runs()) out += r.text;
  return out;
}

float GroupAlpha(const GameObject& object) {
  float a = 1;
  for (const GameObject* o = &object; o; o = o->parent()) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25, and no group at all leaves 1.
    if (auto* g = o->GetComponent<CanvasGroup>()) a *= g->alpha;
  }
  return a;
}

bool GroupTakesRays(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (auto* g = o->GetComponent<CanvasGroup>()) {
      if (!g->blocksRaycasts) return false;
    }
  }
  return true;
}

}  // namespace hexfit
