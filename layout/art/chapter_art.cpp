// The chapter cards' own pictures: a small board of as many pieces as the chapter's biggest
// levels hold, one colour a piece, and the tab a card's accent colour is laid on.
//
//   chapter_pieces_<n>   128 × 88  n = 3 .. 12 piece cells on a board plate, centred
//   card_tab             128 × 44  white top of a card (rounded like "card"), to be tinted;
//                                  nine-slice 32 left/right, stretched whole upright
//   card_frame           128 × 160 gold rim laid round a "card" of the same size, open in
//                                  the middle; nine-slice 40
//   card_glow            128 × 160 the same rim in white with a wider glow, to be tinted in a
//                                  chapter's accent: the chapter being played
#include "layout/art/chapter_art.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "layout/art/bevel_hex.h"
#include "layout/art/canvas.h"
#include "layout/art/image_groups.h"
#include "layout/art/palette.h"

namespace hexfit::art {
namespace {

constexpr int kPictureWidth = 128;
constexpr int kPictureHeight = 88;
constexpr float kStep = 15.0f;        // lattice radius of the little board
constexpr float kCellRadius = 13.5f;  // leaves a gap of about a pixel and a half

// Axial places (q, r) of the cells in the order they are added: the middle, then out in
// opposite pairs, so every count comes out balanced and the bigger boards grow sideways as
// a card is wide.
constexpr std::array<std::array<int, 2>, 12> kPlaces{{{0, 0},
                                                      {-1, 0},
                                                      {1, 0},
                                                      {0, -1},
                                                      {0, 1},
                                                      {1, -1},
                                                      {-1, 1},
                                                      {2, -1},
                                                      {-2, 1},
                                                      {2, 0},
                                                      {-2, 0},
                                                      {2, -2}}};

Vec2 PlaceOf(int q, int r) {
  return {1.5f * kStep * static_cast<float>(q),
          std::sqrt(3.0f) * kStep * (static_cast<float>(r) + static_cast<float>(q) * 0.5f)};
}

ArtImage PiecesPicture(int count, const BevelHex& cell) {
  std::vector<Vec2> at;
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (int i = 0; i < count; ++i) {
    Vec2 p = PlaceOf(kPlaces[static_cast<size_t>(i)][0], kPlaces[static_cast<size_t>(i)][1]);
    at.push_back(p);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Centred on the picture, on whole pixels so every cell is drawn alike.
  Vec2 shift{std::round(kPictureWidth * 0.5f - (lo.x + hi.x) * 0.5f),
             std::round(kPictureHeight * 0.5f - (lo.y + hi.y) * 0.5f)};

  Canvas canvas(kPictureWidth, kPictureHeight);
  // The plate is one plate hexagon a cell, each filled alone (a union of them all would be
  // measured at every pixel): first a size larger in the rim's colour, then the plates over
  // those, which leaves the rim round the outside only.
  for (Vec2 p : at) canvas.Fill(Hexagon(p + shift, kStep + 3.5f, 4.5f), Color::FromHex(0x5670C4));
  for (Vec2 p : at) canvas.Fill(Hexagon(p + shift, kStep + 2.5f, 4), palette::kBoardPlate);
  for (size_t i = 0; i < at.size(); ++i) {
    Vec2 p = at[i] + shift;
    cell.Draw(canvas, Color::FromHex(kPieceColours[i % kPieceColours.size()].rgb),
              static_cast<int>(std::lround(p.x)) - cell.TileWidth() / 2,
              static_cast<int>(std::lround(p.y)) - cell.TileHeight() / 2);
  }
  return canvas.ToImage("chapter_pieces_" + std::to_string(count));
}

ArtImage CardTab() {
  // The same corners as the card (radius 22 at its 6 pixel inset), flat at the bottom where
  // the card's body takes over.
  Canvas canvas(128, 44);
  Shape tab = RoundedRect({0, 0, 128, 70}, 22).Intersect(RoundedRect({-10, 0, 138, 44}, 0));
  canvas.Fill(tab, Paint::Linear({0, 0}, Color{1, 1, 1, 1}, {0, 44}, Color{0.8f, 0.8f, 0.8f, 1}));
  canvas.Fill(tab.Intersect(RoundedRect({-10, 41, 138, 44}, 0)), Color{0.55f, 0.55f, 0.55f, 1});
  ArtImage image = canvas.ToImage("card_tab");
  image.sliceLeft = 32;
  image.sliceRight = 32;
  return image;
}

ArtImage CardFrame() {
  // The card's body is the box (6, 4)–(122, 150) with corners of 22; the rim straddles its edge
  // and glows a little outwards.
  Canvas canvas(128, 160);
  Shape body = RoundedRect({6, 4, 122, 150}, 22);
  Shape rim = body.Offset(1.0f).Outline(5.0f);
  canvas.Shadow(rim, {0, 0}, 2.5f, Color::FromHex(0xFFD23F, 0.55f));
  canvas.Fill(rim,
              Paint::Linear({0, 0}, Color::FromHex(0xFFE9A0), {0, 160}, Color::FromHex(0xE0960A)));
  canvas.Fill(body.Offset(3.5f).Outline(1.0f), Color::FromHex(0xFFF6D0, 0.8f));
  ArtImage image = canvas.ToImage("card_frame");
  image.sliceLeft = image.sliceTop = image.sliceRight = image.sliceBottom = 40;
  return image;
}

ArtImage CardGlow() {
  Canvas canvas(128, 160);
  Shape body = RoundedRect({6, 4, 122, 150}, 22);
  Shape rim = body.Offset(1.0f).Outline(4.0f);
  canvas.Shadow(rim, {0, 0}, 4.0f, Color{1, 1, 1, 0.7f});
  canvas.Fill(rim, Color{1, 1, 1, 1});
  ArtImage image = canvas.ToImage("card_glow");
  image.sliceLeft = image.sliceTop = image.sliceRight = image.sliceBottom = 40;
  return image;
}

}  // namespace

void AddChapterImages(std::vector<ArtImage>& out) {
  BevelHex cell(30, 26, kCellRadius, 2.5f, 2.5f);
  for (int n = kChapterPiecesMin; n <= kChapterPiecesMax; ++n)
    out.push_back(PiecesPicture(n, cell));
  out.push_back(CardTab());
  out.push_back(CardFrame());
  out.push_back(CardGlow());
}

}  // namespace hexfit::art
