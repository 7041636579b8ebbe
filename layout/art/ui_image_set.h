// The image set "UI": every picture the screens use, drawn by code at start-up.
//
// Names and sizes (pixels, which are also the layout units they are drawn at scale 1):
//   g_block_<colour>_medium    104 × 91  flat-top piece cell, colour baked in (see palette.h)
//   g_block_border_medium      104 × 91  a light hexagonal ring, clear inside: tinted nearly
//                                        black it is the edge of an empty board place (and of a
//                                        piece's slot in the tray), tinted white the outline
//                                        behind a lifted piece
//   g_block_white_medium       104 × 91  the piece cell's look in white, to be tinted (the level
//                                        editor paints its places with it)
//   g_block_lock_medium        104 × 91  grey cell with a padlock
//   g_cell_rim                 104 × 91  white glowing ring over a cell: a landing place, a hint
//   g_cell_flash               104 × 91  soft white hexagon: the light over a solved picture,
//                                        and the glow of a hint beneath its cell
//   g_board_bg_below           140 × 130 the plate's bevelled frame with its shadow, drawn
//                                        centred under each board place
//   g_board_bg_center          108 × 95  slate plate with a dark sunken socket, drawn centred on
//                                        each board place; neighbours overlap into one board
//   panel, panel_dark, tray    128 × 128 nine-slice 40 (the soft shadow is inside the image);
//   panel_violet, panel_purple           Brain Mode's pop-up panel and plate
//   card, card_purple          128 × 160 nine-slice 40
//   button_green/_blue/_orange/_grey
//                              128 × 96  nine-slice 40 left/right, 28 top, 38 bottom; the face
//                                        is the upper 82 pixels, the darker base shows below
//   progress_bar_bg/_fill      64 × 32   nine-slice 16 left/right, 15 top/bottom
//   ribbon, ribbon_blue, ribbon_gold, ribbon_purple
//                              384 × 104 nine-slice 96 left/right only (tails keep their shape):
//                                        a fault, information, a reward, Brain Mode
//   badge                      56 × 48   nine-slice 24 left/right: a circle when as wide as
//                                        tall, a stadium when wider
//   page_dot, page_dot_on      24 × 24
//   star, star_empty, diamond, hint, lock, gift, trophy, gear, share, back, close, check,
//   sound, music, video, restart, cross, calendar, info, alert, video_on, video_off, play_mark
//                              80 × 80 icons; the white ones (gear, share, back, sound, music,
//                                        video, restart, cross, calendar) sit on buttons
//   card_glow                  128 × 160 white rim round a card, tinted: the chapter in play
//   toast                      128 × 96  the pill of a short piece of news; nine-slice 48
//   lift_shadow                64 × 64   soft dark disc under a lifted piece
//   sparkle                    48 × 48   white four-pointed glint
//   hex_logo                   256 × 256 seven-hex flower for the title and loading screens
//   white                      4 × 4     opaque white for tinted rectangles
//   background                 360 × 640 navy gradient with a faint hex pattern, opaque: drawn
//                                        stretched over the whole 720 × 1280 screen
//   ad_tip_hot/_new/_free      128 × 128 a promotion's corner tag: a round seal with a word
// Cells, board pieces and the logo share the hex lattice of the board: a cell hexagon is
// 99 pixels corner to corner, so neighbours 78 × 91 apart keep a small even gap.
#pragma once

#include <vector>

#include "layout/art/art_image.h"

namespace hexfit {

inline constexpr int kCellImageWidth = 104;
inline constexpr int kCellImageHeight = 91;
inline constexpr int kBoardBelowWidth = 140;
inline constexpr int kBoardBelowHeight = 130;
// Half the screen; the background is meant to be stretched to the full 720 × 1280.
inline constexpr int kBackgroundWidth = 360;
inline constexpr int kBackgroundHeight = 640;

// Builds the whole set from nothing each time (some 20 ms of drawing in a release build, shared
// among the cores); nothing is kept on disk.
std::vector<ArtImage> BuildUiImageSet();

}  // namespace hexfit
