// Lays out coloured runs of text into lines (word wrap, explicit new lines) and renders them
// into one surface.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/engine/graphic.h"

namespace hexfit {

struct TextPiece {
  std::string text;
  Color color;
  int width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  int width = 0;
};

// Greedy word wrap; wrapWidth 0 means no wrapping.
std::vector<TextLine> LayoutText(TTF_Font* font, const std::vector<TextRun>& runs, int wrapWidth);
// 0 left, 1 centre, 2 right.
int HorizontalAlignOf(TextAlign align);
// A new ARGB surface holding the laid-out text (caller frees), or nullptr for empty text.
SDL_Surface* RenderTextBlock(TTF_Font* font, const std::vector<TextRun>& runs, int wrapWidth,
                             float lineSpacing, int hAlign);

}  // namespace hexfit
