// The cells of the board and the pieces, and the board's own background pieces.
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

Vec2 CellCentre() {
  return {kCellImageWidth * 0.5f, kCellImageHeight * 0.5f};
}

ArtImage BorderCell() {
  Canvas canvas(kCellImageWidth, kCellImageHeight);
  // A touch bigger than a piece cell, so the white copy behind a lifted piece peeks out around
  // it and a placed piece hides the empty place completely.
  Shape hex = Hexagon(CellCentre(), kCellRadius + 1.0f, kCellCorner);
  canvas.Fill(hex, Paint::Linear({0, 4}, Color{0.80f, 0.80f, 0.82f, 1}, {0, 87},
                                 Color{0.88f, 0.88f, 0.90f, 1}));
  canvas.Fill(hex.Offset(-1.25f).Outline(2.5f), Color{1, 1, 1, 1});
  return canvas.ToImage("g_block_border_medium");
}

ArtImage LockCell(const BevelHex& bevel) {
  Canvas canvas(kCellImageWidth, kCellImageHeight);
  bevel.Draw(canvas, palette::kLockGrey, 0, 0);
  DrawPadlock(canvas, CellCentre(), 1.0f,
              {Color::FromHex(0x555E73), Color::FromHex(0x4A5265), Color::FromHex(0x262B38)});
  return canvas.ToImage("g_block_lock_medium");
}

ArtImage BoardBelow() {
  Canvas canvas(128, 116);
  Shape hex = Hexagon({64, 58}, 57.0f, 10.0f);
  canvas.Shadow(hex, {0, 3}, 3.5f, Color::FromHex(0x030718, 0.75f));
  return canvas.ToImage("g_board_bg_below");
}

ArtImage BoardCenter() {
  Canvas canvas(108, 95);
  // Slightly past the lattice step, so plates of neighbouring places overlap and leave no seam.
  canvas.Fill(Hexagon({54, 47.5f}, 53.0f, 1.5f), palette::kBoardPlate);
  return canvas.ToImage("g_board_bg_center");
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
}

}  // namespace hexfit::art
