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

// In the order of the piece numbers 1 to 12 of the level grid.
inline constexpr std::array<PieceColour, 12> kPieceColours{{
    {"pink", 0xFF6FA8},
    {"yellow", 0xFFD23F},
    {"darkblue", 0x2F4DB8},
    {"green", 0x3DBE5B},
    {"brown", 0xA8683A},
    {"blue", 0x3FA3FF},
    {"purple", 0x9B5DE5},
    {"lightgreen", 0x9BE564},
    {"orange", 0xFF8C32},
    {"purpleblue", 0x6C6CFF},
    {"red", 0xF2434A},
    {"cyan", 0x2FD9D9},
}};

namespace palette {
inline constexpr Color kNavyTop = Color::FromHex(0x0B1533);
inline constexpr Color kNavyBottom = Color::FromHex(0x1B2A5C);
inline constexpr Color kBoardPlate = Color::FromHex(0x22346C);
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
