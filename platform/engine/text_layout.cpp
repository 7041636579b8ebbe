#include "platform/engine/text_layout.h"

#include <cmath>

namespace hexfit {
namespace {

int Measure(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

// A word with the spaces after it, in one colour; `newline` ends the line after it.
struct Token {
  std::string text;
  Color color;
  bool newline = false;
};

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> tokens;
  for (const TextRun& run : runs) {
    std::string current;
    for (char ch : run.text) {
      if (ch == '\n') {
        tokens.push_back({current, run.color, true});
        current.clear();
      } else if (ch == ' ') {
        current += ch;
        tokens.push_back({current, run.color, false});
        current.clear();
      } else {
        current += ch;
      }
    }
    if (!current.empty()) tokens.push_back({current, run.color, false});
  }
  return tokens;
}

// A word wider than the whole line cannot wrap before itself, so it is broken inside: after
// the last "," or ";" that still fits (a level line is one long word of such), else between
// two characters. The pieces keep the word's colour; the last keeps its space and new line.
std::vector<Token> BreakLongWords(TTF_Font* font, std::vector<Token> tokens, int wrapWidth) {
  if (wrapWidth <= 0) return tokens;
  std::vector<Token> out;
  for (Token& token : tokens) {
    std::string word = token.text;
    while (!word.empty() && word.back() == ' ') word.pop_back();
    if (Measure(font, word) <= wrapWidth) {
      out.push_back(std::move(token));
      continue;
    }
    std::string rest = token.text;
    while (!rest.empty()) {
      size_t fits = 0;       // bytes of `rest` that fit
      size_t afterMark = 0;  // bytes up to and including the last fitting "," or ";"
      size_t next = 0;
      while (next < rest.size()) {
        size_t end = next + 1;
        // Whole UTF-8 characters only.
        while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) ++end;
        if (fits > 0 && Measure(font, rest.substr(0, end)) > wrapWidth) break;
        fits = end;
        if (rest[next] == ',' || rest[next] == ';') afterMark = end;
        next = end;
      }
      if (fits < rest.size() && afterMark > 0) fits = afterMark;
      const bool last = fits >= rest.size();
      out.push_back({rest.substr(0, fits), token.color, last && token.newline});
      rest.erase(0, fits);
    }
  }
  return out;
}

}  // namespace

int HorizontalAlignOf(TextAlign align) {
  return static_cast<int>(align) % 3;
}

std::vector<TextLine> LayoutText(TTF_Font* font, const std::vector<TextRun>& runs, int wrapWidth) {
  std::vector<TextLine> lines(1);
  auto addPiece = [&](const std::string& text, Color color) {
    TextLine& line = lines.back();
    if (!line.pieces.empty() && line.pieces.back().color == color) {
      line.pieces.back().text += text;
    } else {
      line.pieces.push_back({text, color, 0});
    }
  };
  auto lineText = [](const TextLine& line) {
    std::string s;
    for (auto& p : line.pieces) s += p.text;
    return s;
  };
  for (const Token& token : BreakLongWords(font, Tokenize(runs), wrapWidth)) {
    if (wrapWidth > 0 && !lines.back().pieces.empty()) {
      std::string trial = lineText(lines.back()) + token.text;
      // Trailing spaces do not count against the width.
      while (!trial.empty() && trial.back() == ' ') trial.pop_back();
      if (Measure(font, trial) > wrapWidth) lines.emplace_back();
    }
    addPiece(token.text, token.color);
    if (token.newline) lines.emplace_back();
  }
  for (TextLine& line : lines) {
    // Trailing spaces at the end of a line would push right-aligned text off its edge.
    while (!line.pieces.empty()) {
      std::string& t = line.pieces.back().text;
      while (!t.empty() && t.back() == ' ') t.pop_back();
      if (!t.empty()) break;
      line.pieces.pop_back();
    }
    line.width = 0;
    for (TextPiece& p : line.pieces) {
      p.width = Measure(font, p.text);
      line.width += p.width;
    }
  }
  return lines;
}

SDL_Surface* RenderTextBlock(TTF_Font* font, const std::vector<TextRun>& runs, int wrapWidth,
                             float lineSpacing, int hAlign) {
  std::vector<TextLine> lines = LayoutText(font, runs, wrapWidth);
  int lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
  int height = TTF_FontHeight(font) + lineSkip * (static_cast<int>(lines.size()) - 1);
  int width = 0;
  for (auto& l : lines) width = std::max(width, l.width);
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* block =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  SDL_FillRect(block, nullptr, 0);
  int y = 0;
  for (const TextLine& line : lines) {
    int x = hAlign == 0 ? 0 : hAlign == 1 ? (width - line.width) / 2 : width - line.width;
    for (const TextPiece& piece : line.pieces) {
      if (piece.text.empty()) continue;
      SDL_Color c{Byte(piece.color.r), Byte(piece.color.g), Byte(piece.color.b), 255};
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), c);
      if (glyphs) {
        // Copy, not blend: the block starts transparent, and blending onto it would darken
        // the glyphs' soft edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, block, &at);
        SDL_FreeSurface(glyphs);
      }
      x += piece.width;
    }
    y += lineSkip;
  }
  return block;
}

}  // namespace hexfit
