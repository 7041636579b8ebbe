#include "platform/engine/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/colour_byte.h"

namespace hexfit {
namespace {

constexpr uint32_t kReplacementMark = 0xFFFD;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// The code point at `i` of UTF-8 text, moving `i` past it; a malformed byte reads as U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
  const auto byte = [&s](size_t at) { return static_cast<unsigned char>(s[at]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0) return kReplacementMark;
  uint32_t cp = lead & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacementMark;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A stretch of text drawn in one face.
struct Segment {
  TTF_Font* font;
  std::string text;
};

// The text cut where its face changes: characters the face lacks go to a face that has them,
// or become the replacement mark.
std::vector<Segment> Segments(const TextFaces& face, const std::string& text) {
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii || !face.font) return {{face.font, text}};
  std::vector<Segment> out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    const uint32_t cp = NextCodepoint(text, i);
    TTF_Font* font = face.font;
    std::string piece = text.substr(start, i - start);
    if (cp >= 0x20 && cp <= 0x10FFFF && !TTF_GlyphIsProvided32(face.font, cp)) {
      TTF_Font* other = face.fallback ? face.fallback(cp) : nullptr;
      if (other) {
        font = other;
      } else {
        piece.clear();
        AppendUtf8(piece,
                   TTF_GlyphIsProvided32(face.font, kReplacementMark) ? kReplacementMark : '?');
      }
    }
    if (!out.empty() && out.back().font == font) {
      out.back().text += piece;
    } else {
      out.push_back({font, std::move(piece)});
    }
  }
  return out;
}

int MeasureOne(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (!font || s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

int Measure(const TextFaces& face, const std::string& s) {
  int width = 0;
  for (const Segment& segment : Segments(face, s)) width += MeasureOne(segment.font, segment.text);
  return width;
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
std::vector<Token> BreakLongWords(const TextFaces& font, std::vector<Token> tokens, int wrapWidth) {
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

void MeasurePieces(const TextFaces& face, TextLine& line) {
  line.width = 0;
  for (TextPiece& p : line.pieces) {
    p.width = Measure(face, p.text);
    line.width += p.width;
  }
}

// The line shortened until it fits `limit` with an ellipsis after it, and the ellipsis added.
void Ellipsize(const TextFaces& face, TextLine& line, int limit) {
  auto joined = [&line] {
    std::string s;
    for (const TextPiece& p : line.pieces) s += p.text;
    return s;
  };
  auto trim = [&line](bool spacesOnly) {
    while (!line.pieces.empty()) {
      std::string& t = line.pieces.back().text;
      if (spacesOnly) {
        while (!t.empty() && t.back() == ' ') t.pop_back();
      } else if (!t.empty()) {
        // One whole character off the end.
        size_t at = t.size() - 1;
        while (at > 0 && (static_cast<unsigned char>(t[at]) & 0xC0) == 0x80) --at;
        t.erase(at);
        spacesOnly = true;
        continue;
      }
      if (!t.empty()) return;
      line.pieces.pop_back();
    }
  };
  trim(true);
  while (!line.pieces.empty() && limit > 0 && Measure(face, joined() + kEllipsis) > limit) {
    trim(false);
  }
  if (line.pieces.empty()) line.pieces.push_back({"", Color::White(), 0});
  line.pieces.back().text += kEllipsis;
  MeasurePieces(face, line);
}

}  // namespace

int MeasureText(const TextFaces& face, const std::string& text) {
  return Measure(face, text);
}

int HorizontalAlignOf(TextAlign align) {
  return static_cast<int>(align) % 3;
}

std::vector<TextLine> LayoutText(const TextFaces& font, const std::vector<TextRun>& runs,
                                 int wrapWidth, int maxLines, int fitWidth) {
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
    MeasurePieces(font, line);
  }
  const bool cut = maxLines > 0 && lines.size() > static_cast<size_t>(maxLines);
  if (cut) lines.resize(static_cast<size_t>(maxLines));
  const int limit = wrapWidth > 0 ? wrapWidth : fitWidth;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    if ((last && cut) || (maxLines > 0 && limit > 0 && lines[i].width > limit)) {
      Ellipsize(font, lines[i], limit);
    }
  }
  return lines;
}

SDL_Surface* RenderTextBlock(const TextFaces& face, const std::vector<TextRun>& runs, int wrapWidth,
                             float lineSpacing, int hAlign, int maxLines, int fitWidth) {
  TTF_Font* font = face.font;
  if (!font) return nullptr;
  std::vector<TextLine> lines = LayoutText(face, runs, wrapWidth, maxLines, fitWidth);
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
      SDL_Color c{ColourByte(piece.color.r), ColourByte(piece.color.g), ColourByte(piece.color.b),
                  255};
      const std::vector<Segment> segments = Segments(face, piece.text);
      int at = x;
      for (const Segment& segment : segments) {
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(segment.font, segment.text.c_str(), c);
        if (glyphs) {
          // Copy, not blend: the block starts transparent, and blending onto it would darken
          // the glyphs' soft edges. Another face's glyphs sit on the same baseline.
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
          const int rise = TTF_FontAscent(font) - TTF_FontAscent(segment.font);
          SDL_Rect to{at, y + rise, glyphs->w, glyphs->h};
          SDL_BlitSurface(glyphs, nullptr, block, &to);
          SDL_FreeSurface(glyphs);
        }
        if (segments.size() > 1) at += MeasureOne(segment.font, segment.text);
      }
      x += piece.width;
    }
    y += lineSkip;
  }
  return block;
}

}  // namespace hexfit
