// Lays out coloured runs of text into lines (word wrap, explicit new lines, an ellipsis where a
// text is cut to its lines) and renders them into one surface. A character the face lacks is
// drawn in a face that has it, when the face's fallback finds one, else as a visible
// replacement mark: never as an empty box.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/graphic.h"

namespace hexfit {

// The face a text is drawn in, and where a character it lacks is looked for.
struct TextFaces {
  // A face of the same size that has the character; nullptr when none has it.
  using Fallback = std::function<TTF_Font*(uint32_t codepoint)>;
  TextFaces(TTF_Font* f = nullptr, Fallback fb = nullptr) : font(f), fallback(std::move(fb)) {}
  TTF_Font* font;
  Fallback fallback;
};

struct TextPiece {
  std::string text;
  Color color;
  int width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  int width = 0;
};

// The width of `text` in pixels, its missing characters in the faces that have them.
int MeasureText(const TextFaces& face, const std::string& text);

// Greedy word wrap; wrapWidth 0 means no wrapping. With maxLines (0: no limit) the lines after
// that many are left out and the last kept ends in an ellipsis; fitWidth, when given, cuts a
// line wider than it (one that does not wrap) the same way.
std::vector<TextLine> LayoutText(const TextFaces& face, const std::vector<TextRun>& runs,
                                 int wrapWidth, int maxLines = 0, int fitWidth = 0);
// 0 left, 1 centre, 2 right.
int HorizontalAlignOf(TextAlign align);
// A new ARGB surface holding the laid-out text (caller frees), or nullptr for empty text.
SDL_Surface* RenderTextBlock(const TextFaces& face, const std::vector<TextRun>& runs, int wrapWidth,
                             float lineSpacing, int hAlign, int maxLines = 0, int fitWidth = 0);

}  // namespace hexfit
