// The cells of the board and the pieces, and the board's own background pieces.
//
// The board is drawn in three layers that each place repeats: the frame (below), the plate with
// the socket sunk into it (centre), and the cell on top. Frames and plates of neighbouring
// places overlap, so together they read as one bevelled plate holding a socket per place. An
// empty cell shows only the outline ring, tinted nearly black: the socket's sharp edge, with
// the plate's dark floor inside it. A hinted cell's colour, drawn at a low alpha, pulses over
// that same floor.
#include <cmath>
#include <string>

#include "layout/art/bevel_hex.h"
#include "layout/art/image_groups.h"
#include "layout/art/padlock.h"
#include "layout/art/palette.h"
#include "layout/art/ui_image_set.h"

namespace hexfit::art {
namespace {

constexpr float kCellRadius = 49.5f;  // a 2.5 px margin each side of the 104 wide lattice step
constexpr float kCellCorner = 7.0f;
constexpr float kCellBevel = 6.0f;
// The outline: a touch bigger than a piece cell, so the white copy behind a lifted piece peeks
// out around it and a placed piece hides the empty place completely.
constexpr float kRingRadius = kCellRadius + 1.0f;
constexpr float kRingWidth = 4.0f;
// The socket's floor ends under the ring, so no plate shows between the two.
constexpr float kFloorRadius = kRingRadius - 1.5f;
const Vec2 kLight{-0.55f, -0.835f};  // the top left light every bevel of the set uses

Vec2 CellCentre() {
  return {kCellImageWidth * 0.5f, kCellImageHeight * 0.5f};
}

// How much a surface whose outward normal is `n` faces the light: -1 .. 1.
float Facing(Vec2 n) {
  return n.x * kLight.x + n.y * kLight.y;
}

ArtImage BorderCell() {
  Canvas canvas(kCellImageWidth, kCellImageHeight);
  Shape outer = Hexagon(CellCentre(), kRingRadius, kCellCorner + 0.5f);
  Shape ring = outer.Minus(outer.Offset(-kRingWidth));
  canvas.Fill(ring, Paint::Linear({0, 4}, Color{0.97f, 0.97f, 0.98f, 1}, {0, 87},
                                  Color{0.86f, 0.87f, 0.90f, 1}));
  return canvas.ToImage("g_block_border_medium");
}

ArtImage LockCell(const BevelHex& bevel) {
  Canvas canvas(kCellImageWidth, kCellImageHeight);
  bevel.Draw(canvas, palette::kLockGrey, 0, 0);
  DrawPadlock(canvas, CellCentre(), 1.0f,
              {Color::FromHex(0x4C5468), Color::FromHex(0x3E4557), Color::FromHex(0x1C202A)});
  return canvas.ToImage("g_block_lock_medium");
}

// The plate's frame and its drop shadow: only its outer band shows, around the whole board.
ArtImage BoardBelow() {
  Canvas canvas(kBoardBelowWidth, kBoardBelowHeight);
  const Vec2 centre{kBoardBelowWidth * 0.5f, kBoardBelowHeight * 0.5f};
  Shape hex = Hexagon(centre, 62.0f, 12.0f);
  canvas.Shadow(hex, {0, 4}, 3.5f, Color::FromHex(0x02040E, 0.8f));
  const Color plate = palette::kBoardPlate;
  canvas.Shade(hex, [&](Vec2 p, float distance) {
    float depth = -distance;
    float lit = Facing(hex.Normal(p));
    // A rounded edge: strongest at the rim, gone 7 px in.
    float edge = std::exp(-depth / 2.6f);
    Color c = Lighten(plate, lit >= 0 ? 0.34f * lit * edge : 0.45f * lit * edge);
    // A fine highlight right on the upper rim.
    if (lit > 0) c = Mix(c, Lighten(plate, 0.55f), Clamp01(1.2f - depth) * lit * 0.8f);
    return c;
  });
  return canvas.ToImage("g_board_bg_below");
}

// The plate around one place with its socket: a floor darkest under the upper wall and
// catching a little light on the lower one, as a hollow lit from above does.
ArtImage BoardCenter() {
  Canvas canvas(108, 95);
  const Vec2 centre{54, 47.5f};
  // Slightly past the lattice step, so plates of neighbouring places overlap and leave no seam.
  canvas.Fill(Hexagon(centre, 53.0f, 1.5f), palette::kBoardPlate);
  Shape floor = Hexagon(centre, kFloorRadius, kCellCorner);
  const Color deep = palette::kBoardFloor;
  canvas.Shade(floor, [&](Vec2 p, float distance) {
    float depth = -distance;
    float lit = Facing(floor.Normal(p));
    // The wall's light falls off over the 10 px next to the edge (the ring covers the first 4).
    float wall = Clamp01(1.0f - (depth - 3.0f) / 8.0f);
    float shade = (p.y - centre.y) / 45.0f;  // -1 top .. 1 bottom
    Color c = Lighten(deep, 0.05f * shade);
    // Facing away from the light is the lower wall, which the light reaches.
    if (lit < 0) c = Mix(c, Lighten(palette::kBoardPlate, -0.15f), -lit * wall * 0.75f);
    if (lit > 0) c = Lighten(c, -0.5f * lit * wall);
    return c;
  });
  return canvas.ToImage("g_board_bg_center");
}

// A bright rim with a soft glow, drawn over a cell: where a dragged piece will land (white) and
// around a hinted place (in the piece's colour). White, so a tint gives it any colour.
ArtImage CellRim() {
  Canvas canvas(kCellImageWidth, kCellImageHeight);
  Shape outer = Hexagon(CellCentre(), kRingRadius - 1.0f, kCellCorner);
  Shape ring = outer.Minus(outer.Offset(-5.0f));
  canvas.Shadow(ring, {0, 0}, 2.5f, Color{1, 1, 1, 0.85f});
  canvas.Fill(ring, Color{1, 1, 1, 1});
  return canvas.ToImage("g_cell_rim");
}

// A white hexagon the size of a piece cell, brightest in its middle: the light that sweeps over
// a solved picture, laid over each of its cells in turn.
ArtImage CellFlash() {
  Canvas canvas(kCellImageWidth, kCellImageHeight);
  Shape hex = Hexagon(CellCentre(), kCellRadius, kCellCorner);
  canvas.Shade(hex, [](Vec2, float distance) {
    return Color{1, 1, 1, 0.55f + 0.45f * Clamp01(-distance / 14.0f)};
  });
  return canvas.ToImage("g_cell_flash");
}

}  // namespace

void AddCellImages(std::vector<ArtImage>& out) {
  BevelHex bevel(kCellImageWidth, kCellImageHeight, kCellRadius, kCellCorner, kCellBevel);
  for (const PieceColour& colour : kPieceColours) {
    Canvas canvas(kCellImageWidth, kCellImageHeight);
    bevel.Draw(canvas, Color::FromHex(colour.rgb), 0, 0);
    out.push_back(canvas.ToImage("g_block_" + std::string(colour.name) + "_medium"));
  }
  out.push_back(BorderCell());
  {
    // Nearly white, so that a tint gives about the piece cell of that colour.
    Canvas canvas(kCellImageWidth, kCellImageHeight);
    bevel.Draw(canvas, Color{0.96f, 0.96f, 0.97f, 1}, 0, 0);
    out.push_back(canvas.ToImage("g_block_white_medium"));
  }
  out.push_back(LockCell(bevel));
  out.push_back(BoardBelow());
  out.push_back(BoardCenter());
  out.push_back(CellRim());
  out.push_back(CellFlash());
}

}  // namespace hexfit::art
