// The game's colours in one place, so the cells, the icons and the screens agree.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/math.h"

namespace hexfit::art {

struct PieceColour {
  std::string_view name;  // as in the image name "g_block_<name>_medium"
  unsigned rgb;           // 0xRRGGBB
};

// In the order of the piece numbers 1 to 12 of the level grid. Chosen so that every two of
// them stay apart for colour-blind eyes too (the art tests measure it), and every one stands
// out against the tray, the board and the page behind them.
inline constexpr std::array<PieceColour, 12> kPieceColours{{
    {"pink", 0xFF4274},
    {"yellow", 0xFFF127},
    {"darkblue", 0x155BD5},
    {"green", 0x2A8B4E},
    {"brown", 0x603A19},
    {"blue", 0x5DC2E6},
    {"purple", 0xB66FB9},
    {"lightgreen", 0x98D96D},
    {"orange", 0xF28211},
    {"purpleblue", 0x8291FE},
    {"red", 0xDD1B0D},
    {"cyan", 0x36F7DE},
}};

// The colour of piece number `id` (1 to 12); white for any other.
inline constexpr Color PieceColourOf(int id) {
  return id >= 1 && id <= 12 ? Color::FromHex(kPieceColours[static_cast<size_t>(id - 1)].rgb)
                             : Color::White();
}

namespace palette {
inline constexpr Color kNavyTop = Color::FromHex(0x0B1533);
inline constexpr Color kNavyBottom = Color::FromHex(0x1B2A5C);
// The board's plate is a slate rather than the page's navy, so the dark blue piece stands
// out against it; its sockets' floor is about what the rules' nearly black tint makes of the
// outline.
inline constexpr Color kBoardPlate = Color::FromHex(0x2A3350);
inline constexpr Color kBoardFloor = Color::FromHex(0x08102A);
inline constexpr Color kTray = Color::FromHex(0x18224C);
inline constexpr Color kPanel = Color::FromHex(0x26397A);
inline constexpr Color kPanelDark = Color::FromHex(0x111B40);
inline constexpr Color kLockGrey = Color::FromHex(0x8A93A6);
inline constexpr Color kGold = Color::FromHex(0xFFC83A);
inline constexpr Color kGoldDeep = Color::FromHex(0xE08A00);
inline constexpr Color kDiamond = Color::FromHex(0x3FA3FF);
inline constexpr Color kRed = Color::FromHex(0xF2434A);
inline constexpr Color kGreen = Color::FromHex(0x3DBE5B);
inline constexpr Color kSilver = Color::FromHex(0xC9D1E0);
}  // namespace palette

}  // namespace hexfit::art
