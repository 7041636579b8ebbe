/*
 * Paints the sample apps' icons and portrait pictures from vector shapes on a Canvas. DrawPicture
 * and DrawIcon both lay down Backdrop and then call DrawMotif, which picks one of five scenes by
 * the app's motif; DrawPicture adds words and a button. Each scene derives its measures from the
 * box it is given, so the same code serves both sizes. Calls paint in order, later shapes covering
 * earlier ones, so their sequence is the layering. The only varying numbers come from Dice with a
 * fixed seed, which keeps the output repeatable.
 */
#include "tools/promoart/promo_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "layout/art/canvas.h"
#include "layout/art/palette.h"
#include "layout/art/stroke_font.h"

namespace hexfit::promo {
namespace {

using art::Bounds;
using art::Canvas;
using art::Circle;
using art::Ellipse;
using art::Lighten;
using art::Mix;
using art::Paint;
using art::Polygon;
using art::Polyline;
using art::RoundedRect;
using art::Shape;

constexpr float kPi = 3.14159265358979f;
const Color kShadow{0.0f, 0.02f, 0.08f, 0.45f};

Color Hex(unsigned rgb, float alpha = 1) {
  return Color::FromHex(rgb, alpha);
}

// The index wraps around the palette, so a number past its end still gives a colour.
Color Piece(int i) {
  return Hex(art::kPieceColours[static_cast<size_t>(i) % art::kPieceColours.size()].rgb);
}

// A small, fixed sequence of numbers, so that every build draws the same pictures.
class Dice {
 public:
  // Unsigned arithmetic wraps by definition, so the sequence is the same on each run. The
  // multiplication spreads neighbouring seeds such as 7 and 8 apart.
  explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1) {}
  // Gives 0 to n - 1; n must be positive. The low bits of this kind of generator repeat after
  // short periods, so the result is taken from bit 16 upwards. Each call advances the state, so
  // adding or removing one changes whatever is drawn after it.
  int Next(int n) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n));
  }

 private:
  unsigned state_;
};

// Every measure is a share of the cell's width, and cells are expected to be square. The body
// shrinks by 6% on each side: in a cell 50 wide it is 44 wide, with a gap of 6 to the next block.
void Block(Canvas& canvas, Bounds cell, Color colour) {
  const float size = cell.right - cell.left;
  Shape body = RoundedRect(cell.Grown(-size * 0.06f), size * 0.18f);
  canvas.Fill(body, Paint::Linear({0, cell.top}, Lighten(colour, 0.18f), {0, cell.bottom},
                                  Lighten(colour, -0.2f)));
  canvas.Fill(body.Offset(-size * 0.02f).Outline(size * 0.04f), Lighten(colour, -0.35f).WithAlpha(0.6f));
  // The gloss is a strip from 14% to 25% of the cell's height, leaving 20% free at either side.
  const float inset = size * 0.2f;
  canvas.Fill(RoundedRect({cell.left + inset, cell.top + inset * 0.7f, cell.right - inset,
                           cell.top + inset * 1.25f},
                          size * 0.05f),
              Color{1, 1, 1, 0.35f});
}

// Stack Drop: a well of stacked blocks and a piece on its way down.
void DrawBlocks(Canvas& canvas, Bounds box, int variant) {
  constexpr int kCols = 6, kRows = 8;
  // The smaller fit keeps cells square and the whole grid inside the box. A box of 300 by 320
  // allows 50 across and 40 down, so cells are 40 and the well is 240 wide, centred with 30 on
  // each side.
  const float cell = std::min((box.right - box.left) / kCols, (box.bottom - box.top) / kRows);
  const float left = (box.left + box.right - cell * kCols) / 2;
  // Measured up from the floor of the box, so spare height ends up above the well.
  const float top = box.bottom - cell * kRows;
  Shape well = RoundedRect({left - cell * 0.12f, top - cell * 0.12f, left + cell * kCols + cell * 0.12f,
                            box.bottom + cell * 0.12f},
                           cell * 0.25f);
  canvas.Shadow(well, {0, cell * 0.08f}, cell * 0.08f, kShadow);
  canvas.Fill(well, Color{0.0f, 0.02f, 0.1f, 0.45f});
  canvas.Fill(well.Offset(-cell * 0.02f).Outline(cell * 0.04f), Color{1, 1, 1, 0.18f});
  // Seeded by the variant alone, so each variant has its own fixed heap.
  Dice dice(7u + static_cast<unsigned>(variant));
  const int filled = variant == 0 ? 3 : 4;
  for (int r = kRows - filled; r < kRows; ++r) {
    // Rolled for every row, including the bottom one, where the test below ignores it: the bottom
    // row is full and each row above has one hole.
    const int gap = dice.Next(kCols);
    for (int c = 0; c < kCols; ++c) {
      if (c == gap && r != kRows - 1) continue;
      Block(canvas, {left + c * cell, top + r * cell, left + (c + 1) * cell, top + (r + 1) * cell},
            Piece(dice.Next(12)));
    }
  }
  // A T on its way down, with the streaks of its fall above it.
  const int at = variant == 0 ? 2 : 1;
  // The T reaches two cells below y. It ends 3.2 cells down where the heap starts at row 5, or 2.6
  // where it starts at row 4; a lower y or a higher heap could make them overlap.
  const float y = top + cell * (variant == 0 ? 1.2f : 0.6f);
  const Color falling = Piece(variant == 0 ? 8 : 5);
  // One streak over the middle of each of the T's three columns. They start 1.3 cells above y, so
  // in the second variant they begin above the well's top edge.
  for (int k = -1; k <= 1; ++k) {
    const float x = left + (at + 1 + k + 0.5f) * cell;
    canvas.Fill(Polyline({{x, y - cell * 1.3f}, {x, y - cell * 0.35f}}, cell * 0.08f),
                Color{1, 1, 1, 0.22f});
  }
  // The bar of the T is three blocks wide; the single block after the loop hangs under its middle.
  for (int k = 0; k < 3; ++k) {
    Block(canvas, {left + (at + k) * cell, y, left + (at + k + 1) * cell, y + cell}, falling);
  }
  Block(canvas, {left + (at + 1) * cell, y + cell, left + (at + 2) * cell, y + 2 * cell}, falling);
}

// Word Garden: a flower of letter tiles on a stem.
void DrawLetters(Canvas& canvas, Bounds box, int /*variant*/, Color accent) {
  const Vec2 c{(box.left + box.right) / 2, box.top + (box.bottom - box.top) * 0.42f};
  // d is the distance from the middle tile to those around it. Six tiles at 60 degree steps are
  // also d apart from each other, so a radius of 0.47 d leaves an even gap of 0.06 d everywhere.
  const float d = std::min(box.right - box.left, box.bottom - box.top) * 0.28f;
  const float r = d * 0.47f;
  const Color leaf = Hex(0x2E8B3E);
  // Painted before the tiles, so the middle tile hides the stem's upper end.
  canvas.Fill(Polyline({c, {c.x - d * 0.1f, box.bottom - d * 0.1f}}, d * 0.12f), Hex(0x2A6B2E));
  // Walks out along the upper edge and back along the lower one, giving Polygon its points in
  // order around the leaf. The sine is zero at both ends, so the edges meet at base and tip. The
  // term 0.3 d * t lifts the tip, since y grows downwards; dir -1 mirrors the leaf to the left.
  auto leafShape = [&](Vec2 base, float dir) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 16; ++i) {
      const float t = static_cast<float>(i) / 16;
      pts.push_back({base.x + dir * d * 1.1f * t, base.y - d * 0.45f * std::sin(t * kPi) - d * 0.3f * t});
    }
    for (int i = 16; i >= 0; --i) {
      const float t = static_cast<float>(i) / 16;
      pts.push_back({base.x + dir * d * 1.1f * t, base.y + d * 0.12f * std::sin(t * kPi) - d * 0.3f * t});
    }
    return Polygon(pts);
  };
  const float stemY = box.bottom - d * 0.8f;
  for (float dir : {-1.0f, 1.0f}) {
    // The right leaf sits 0.4 d higher on the stem than the left one.
    Shape l = leafShape({c.x - d * 0.05f, stemY + (dir > 0 ? -d * 0.4f : 0)}, dir);
    canvas.Shadow(l, {0, 3}, 3, kShadow);
    canvas.Fill(l, Paint::Linear({c.x, stemY - d}, Lighten(leaf, 0.25f), {c.x, stemY}, leaf));
  }
  // The first letter goes in the middle and the other six around it, so the string must hold at
  // least seven.
  const char* letters = "WORDGAN";
  for (int i = 0; i < 7; ++i) {
    Vec2 at = c;
    if (i > 0) {
      // Tile 1 is at -90 degrees, straight up, and the rest follow clockwise: tile 2 is at -30
      // degrees, to the upper right.
      const float a = (static_cast<float>(i - 1) * 60.0f - 90.0f) * kPi / 180.0f;
      at = {c.x + d * std::cos(a), c.y + d * std::sin(a)};
    }
    Shape tile = Circle(at, r);
    canvas.Shadow(tile, {0, r * 0.1f}, r * 0.1f, kShadow);
    canvas.Fill(tile, Paint::Radial({at.x - r * 0.3f, at.y - r * 0.35f}, r * 1.6f,
                                    i == 0 ? Hex(0xFFE27A) : accent,
                                    i == 0 ? Hex(0xF2A300) : Lighten(accent, -0.18f)));
    canvas.Fill(tile.Offset(-r * 0.04f).Outline(r * 0.06f), Color{0.1f, 0.3f, 0.1f, 0.35f});
    const std::string letter(1, letters[i]);
    canvas.Fill(art::StrokeTextCentred(letter, at, r * 0.95f, r * 0.2f), Hex(0x1F5A2A));
  }
}

// Marble Run: a maze seen from above, a marble and the hole it rolls to.
void DrawMaze(Canvas& canvas, Bounds box, int variant, Color accent) {
  constexpr int kCols = 5, kRows = 7;
  const float cell = std::min((box.right - box.left) / kCols, (box.bottom - box.top) / kRows);
  const float left = (box.left + box.right - cell * kCols) / 2;
  const float top = (box.top + box.bottom - cell * kRows) / 2;
  Shape board = RoundedRect({left - cell * 0.2f, top - cell * 0.2f, left + cell * (kCols + 0.2f),
                             top + cell * (kRows + 0.2f)},
                            cell * 0.3f);
  canvas.Shadow(board, {0, cell * 0.1f}, cell * 0.12f, kShadow);
  canvas.Fill(board, Paint::Linear({0, top}, Hex(0xE9F4F6), {0, top + cell * kRows}, Hex(0xBFD9DF)));
  // Turns lattice positions into canvas points. Whole numbers are cell corners, where walls run,
  // and halves are cell centres: P(0.5, 0.5) is the middle of the top left cell.
  auto P = [&](float c, float r) { return Vec2{left + c * cell, top + r * cell}; };
  // Walls on the lattice of cell corners.
  const std::vector<std::vector<std::array<float, 2>>> walls =
      variant == 0 ? std::vector<std::vector<std::array<float, 2>>>{
                         {{0, 0}, {5, 0}, {5, 7}, {0, 7}, {0, 0}},
                         {{1, 0}, {1, 2}, {3, 2}},
                         {{4, 1}, {4, 3}, {2, 3}, {2, 5}},
                         {{0, 4}, {1, 4}, {1, 6}, {3, 6}},
                         {{3, 4}, {5, 4}},
                         {{4, 5}, {4, 7}}}
                   : std::vector<std::vector<std::array<float, 2>>>{
                         {{0, 0}, {5, 0}, {5, 7}, {0, 7}, {0, 0}},
                         {{2, 0}, {2, 1}, {4, 1}},
                         {{1, 1}, {1, 3}, {3, 3}, {3, 2}},
                         {{4, 2}, {4, 5}, {2, 5}},
                         {{0, 5}, {1, 5}, {1, 6}},
                         {{2, 6}, {3, 6}, {3, 7}}};
  std::vector<Shape> parts;
  for (const auto& wall : walls) {
    std::vector<Vec2> pts;
    for (const auto& p : wall) pts.push_back(P(p[0], p[1]));
    parts.push_back(Polyline(pts, cell * 0.16f));
  }
  // Joined into one shape so that crossing walls are painted once and no wall casts its shadow on
  // another.
  Shape maze = art::UnionAll(std::move(parts));
  canvas.Shadow(maze, {0, cell * 0.06f}, cell * 0.05f, Color{0, 0.05f, 0.1f, 0.35f});
  canvas.Fill(maze, Paint::Linear({0, top}, Hex(0x2B6F86), {0, top + cell * kRows}, Hex(0x184A5E)));
  // Hole and marble sit at cell centres. Their radius of 0.3 cells and half a wall's width, 0.08,
  // add up to less than half a cell, so they stay clear of the walls.
  const Vec2 hole = variant == 0 ? P(4.5f, 6.5f) : P(0.5f, 6.5f);
  canvas.Fill(Circle(hole, cell * 0.3f), Hex(0x0B2430));
  canvas.Fill(Circle(hole, cell * 0.3f).Outline(cell * 0.06f), Hex(0xFFD23F));
  const Vec2 marble = variant == 0 ? P(0.5f, 0.5f) : P(3.5f, 0.5f);
  Shape ball = Circle(marble, cell * 0.3f);
  canvas.Shadow(ball, {cell * 0.05f, cell * 0.08f}, cell * 0.06f, kShadow);
  canvas.Fill(ball, Paint::Radial({marble.x - cell * 0.1f, marble.y - cell * 0.12f}, cell * 0.42f,
                                  Lighten(accent, 0.55f), Lighten(accent, -0.25f)));
  canvas.Fill(Ellipse({marble.x - cell * 0.1f, marble.y - cell * 0.14f}, {cell * 0.09f, cell * 0.06f}),
              Color{1, 1, 1, 0.85f});
}

// Color Flow: a grid of places with coloured paths joining pairs of dots.
void DrawFlow(Canvas& canvas, Bounds box) {
  constexpr int kSize = 5;
  const float cell = std::min(box.right - box.left, box.bottom - box.top) / kSize;
  const float left = (box.left + box.right - cell * kSize) / 2;
  const float top = (box.top + box.bottom - cell * kSize) / 2;
  Shape board = RoundedRect({left - cell * 0.15f, top - cell * 0.15f, left + cell * (kSize + 0.15f),
                             top + cell * (kSize + 0.15f)},
                            cell * 0.25f);
  canvas.Shadow(board, {0, cell * 0.08f}, cell * 0.1f, kShadow);
  canvas.Fill(board, Hex(0x0A0F24));
  for (int r = 0; r < kSize; ++r) {
    for (int c = 0; c < kSize; ++c) {
      canvas.Fill(RoundedRect({left + c * cell + cell * 0.06f, top + r * cell + cell * 0.06f,
                               left + (c + 1) * cell - cell * 0.06f, top + (r + 1) * cell - cell * 0.06f},
                              cell * 0.14f),
                  Hex(0x1C2552));
    }
  }
  struct Path {
    std::vector<std::array<int, 2>> cells;
    unsigned colour;
  };
  // Cells are column, then row. Together the paths cover each of the 25 places exactly once, and
  // successive cells are neighbours in a row or column; an edit should keep both, or lines will
  // cross or cut corners.
  const std::vector<Path> paths = {
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}}, 0xF2434A},
      {{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}}, 0x3FA3FF},
      {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 3}, {4, 4}}, 0xFFD23F},
      {{{1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 4}, {2, 4}}, 0x3DBE5B},
      {{{2, 2}}, 0xFF8C32},
  };
  auto centre = [&](const std::array<int, 2>& p) {
    return Vec2{left + (p[0] + 0.5f) * cell, top + (p[1] + 0.5f) * cell};
  };
  for (const Path& path : paths) {
    const Color colour = Hex(path.colour);
    std::vector<Vec2> pts;
    for (const auto& p : path.cells) pts.push_back(centre(p));
    // A path of one cell has no line to draw. Its front and back are the same point, so it shows
    // as a single dot. A path must not be empty, because front() and back() need an element.
    if (pts.size() > 1) canvas.Fill(Polyline(pts, cell * 0.36f), colour.WithAlpha(0.9f));
    for (Vec2 end : {pts.front(), pts.back()}) {
      canvas.Fill(Circle(end, cell * 0.3f),
                  Paint::Radial({end.x - cell * 0.08f, end.y - cell * 0.1f}, cell * 0.38f,
                                Lighten(colour, 0.35f), colour));
    }
  }
}

// Zen Sudoku: a board of nine squares with a few numbers, and stacked pebbles before it.
void DrawNumbers(Canvas& canvas, Bounds box, Color accent) {
  const float size = std::min(box.right - box.left, box.bottom - box.top) * 0.82f;
  const float left = (box.left + box.right - size) / 2;
  // Of the height left over, 30% goes above the board and 70% below, where the pebbles stand. In a
  // box of 500 by 550 the board is 410, with 42 above and 98 below.
  const float top = box.top + (box.bottom - box.top - size) * 0.3f;
  Shape board = RoundedRect({left, top, left + size, top + size}, size * 0.06f);
  canvas.Shadow(board, {0, size * 0.02f}, size * 0.025f, kShadow);
  canvas.Fill(board, Paint::Linear({0, top}, Hex(0xFFFBF0), {0, top + size}, Hex(0xF1E3C6)));
  const float cell = size / 3;
  // Tints the middle square before the grid lines are drawn, so they stay visible on top of it.
  canvas.Fill(RoundedRect({left + cell, top + cell, left + 2 * cell, top + 2 * cell}, size * 0.02f),
              accent.WithAlpha(0.55f));
  for (int i = 1; i < 3; ++i) {
    canvas.Fill(Polyline({{left + i * cell, top + size * 0.04f}, {left + i * cell, top + size * 0.96f}},
                         size * 0.012f),
                Hex(0xB08A5A));
    canvas.Fill(Polyline({{left + size * 0.04f, top + i * cell}, {left + size * 0.96f, top + i * cell}},
                         size * 0.012f),
                Hex(0xB08A5A));
  }
  const char* digits = "5 3 7 1   9 ";
  // Reads the squares row by row: index 4 is column 1, row 1, the middle, which gets the 7. A
  // space leaves its square empty.
  for (int i = 0; i < 9; ++i) {
    if (digits[i] == ' ') continue;
    const Vec2 at{left + (i % 3 + 0.5f) * cell, top + (i / 3 + 0.5f) * cell};
    canvas.Fill(art::StrokeTextCentred(std::string(1, digits[i]), at, cell * 0.5f, cell * 0.07f),
                Hex(0x5A3A20));
  }
  // Three pebbles, largest at the bottom.
  const float baseY = box.bottom - size * 0.06f;
  const float cx = (box.left + box.right) / 2;
  // Each stone is its sideways shift, half width and half height, as shares of the board's size,
  // listed from the bottom up.
  const std::array<std::array<float, 3>, 3> stones{{{0, 0.2f, 0.07f}, {0.01f, 0.15f, 0.055f}, {-0.005f, 0.1f, 0.045f}}};
  float y = baseY;
  for (const auto& s : stones) {
    const Vec2 at{cx + s[0] * size, y - s[2] * size};
    Shape stone = Ellipse(at, {s[1] * size, s[2] * size});
    canvas.Shadow(stone, {0, size * 0.01f}, size * 0.012f, kShadow);
    canvas.Fill(stone, Paint::Radial({at.x - s[1] * size * 0.3f, at.y - s[2] * size * 0.5f},
                                     s[1] * size * 1.2f, Hex(0x9AA3A8), Hex(0x4E575E)));
    // y is the foot of the next stone. It rises by 1.8 half heights instead of the full 2, so
    // stones overlap slightly and seem to rest on each other: with a board of 400 the first is 56
    // high and the next starts 50.4 up.
    y -= s[2] * size * 1.8f;
  }
}

// The variant changes only the blocks and the maze; the other three scenes look the same for any
// value.
void DrawMotif(Canvas& canvas, const SampleApp& app, Bounds box, int variant) {
  switch (app.motif) {
    case Motif::Blocks: DrawBlocks(canvas, box, variant); break;
    case Motif::Letters: DrawLetters(canvas, box, variant, Hex(app.accent)); break;
    case Motif::Maze: DrawMaze(canvas, box, variant, Hex(app.accent)); break;
    case Motif::Flow: DrawFlow(canvas, box); break;
    case Motif::Numbers: DrawNumbers(canvas, box, Hex(app.accent)); break;
  }
}

// Changes ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 sequences,
// pass through untouched.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// White words with a soft dark shadow, shrunk to fit `width`.
void Words(Canvas& canvas, const std::string& text, Vec2 centre, float height, float width,
           float weight) {
  // Height and stroke weight shrink by the same ratio, so the letters keep their look. Text 500
  // wide with 400 allowed goes from height 62 and weight 12 to 49.6 and 9.6. Text that already
  // fits is never enlarged.
  const float natural = art::StrokeTextWidth(text, height);
  if (natural > width) {
    weight *= width / natural;
    height *= width / natural;
  }
  Shape words = art::StrokeTextCentred(text, centre, height, weight);
  canvas.Shadow(words, {0, height * 0.06f}, height * 0.05f, Color{0.0f, 0.02f, 0.08f, 0.6f});
  canvas.Fill(words, Color::White());
}

// Goes first, as it fills the whole canvas. The rings are cut to the rounded shape, otherwise they
// would paint into the corners that an icon leaves free.
void Backdrop(Canvas& canvas, const SampleApp& app, float radius) {
  const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
  Shape whole = RoundedRect({0, 0, w, h}, radius);
  canvas.Fill(whole, Paint::Linear({0, 0}, Hex(app.top), {0, h}, Hex(app.bottom)));
  // Soft rings of light, the same on every picture of the app.
  canvas.Fill(Circle({w * 0.85f, h * 0.12f}, w * 0.45f).Intersect(whole), Color{1, 1, 1, 0.05f});
  canvas.Fill(Circle({w * 0.1f, h * 0.7f}, w * 0.38f).Intersect(whole), Color{1, 1, 1, 0.04f});
}

}  // namespace

// Laid out from top to bottom at fixed heights: title at 118, second line at 186, motif from 240
// to 790, button from 832 to 912. Moving one part means checking its neighbours. Only the width
// follows kPictureWidth.
ArtImage DrawPicture(const SampleApp& app, const SamplePicture& picture) {
  Canvas canvas(kPictureWidth, kPictureHeight);
  Backdrop(canvas, app, 0);
  const float w = kPictureWidth;
  Words(canvas, Upper(app.title), {w / 2, 118}, 62, w - 70, 12);
  Words(canvas, picture.variant == 0 ? "FREE TO PLAY" : "NEW LEVELS EVERY WEEK", {w / 2, 186}, 24,
        w - 120, 5);
  DrawMotif(canvas, app, {50, 240, w - 50, 790}, picture.variant);
  // The call to play, shaped like the game's own buttons.
  const Bounds pill{120, 832, w - 120, 912};
  // The same pill twice: the dark base lies 8 lower, and the face covers all but its bottom rim,
  // which gives the button its thickness. The shadow belongs to the base, the lower of the two.
  Shape base = RoundedRect(pill.Moved({0, 8}), 38);
  Shape face = RoundedRect(pill, 38);
  canvas.Shadow(base, {0, 4}, 5, kShadow);
  canvas.Fill(base, Hex(0x1E7A35));
  canvas.Fill(face, Paint::Linear({0, pill.top}, Hex(0x7CE08A), {0, pill.bottom}, Hex(0x34B552)));
  canvas.Fill(RoundedRect({pill.left + 22, pill.top + 8, pill.right - 22, pill.top + 24}, 8),
              Color{1, 1, 1, 0.3f});
  Words(canvas, "PLAY NOW", {w / 2, (pill.top + pill.bottom) / 2 + 1}, 32, pill.right - pill.left - 60, 7);
  // Pixels are four bytes with alpha last, so the pass below starts at index 3 and steps by 4,
  // leaving the colours alone.
  ArtImage image = canvas.ToImage(picture.name);
  // A picture is opaque everywhere; the canvas's edge pixels are anti-aliased against nothing.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

// Uses the motif's variant 0 and no words. The alpha stays as drawn, unlike in DrawPicture,
// because forcing it to 255 would fill in the rounded corners.
ArtImage DrawIcon(const SampleApp& app) {
  Canvas canvas(kIconSize, kIconSize);
  Backdrop(canvas, app, 28);
  DrawMotif(canvas, app, {14, 12, kIconSize - 14.0f, kIconSize - 12.0f}, 0);
  return canvas.ToImage(app.icon);
}

// Belongs to no app, so it has its own backdrop in place of Backdrop. The ring and the letter use
// literal coordinates around 64, which don't follow kIconSize if that changes.
ArtImage DrawAnyAppIcon() {
  Canvas canvas(kIconSize, kIconSize);
  Shape whole = RoundedRect({0, 0, kIconSize, kIconSize}, 28);
  canvas.Fill(whole, Paint::Linear({0, 0}, Hex(0x1B2A5C), {0, kIconSize}, Hex(0x0B1533)));
  // Six hexagons, 42 from the centre, starting straight up and going clockwise. Taking every
  // second piece colour, 0 to 10, sets neighbours further apart in the palette.
  for (int i = 0; i < 6; ++i) {
    const float a = (static_cast<float>(i) * 60.0f - 90.0f) * kPi / 180.0f;
    const Vec2 at{64 + 42 * std::cos(a), 64 + 42 * std::sin(a)};
    canvas.Fill(art::Hexagon(at, 11, 3), Piece(i * 2));
  }
  Shape v = art::StrokeTextCentred("V", {64, 66}, 40, 10);
  canvas.Shadow(v, {0, 2}, 2, kShadow);
  // The gradient runs from 44 to 88, which is centred on the letter's own middle at 66.
  canvas.Fill(v, Paint::Linear({0, 44}, Hex(0xFFE886), {0, 88}, Hex(0xE08A00)));
  return canvas.ToImage(kAnyAppIcon);
}

}  // namespace hexfit::promo
