// What every page of the layout shares: where its bars sit on the 720 × 1280 page (origin at the
// centre, y up) and the colours of its texts.
#pragma once

#include "platform/engine/graphic.h"
#include "platform/engine/math.h"

namespace hexfit::ui {

// The screens' top bar: back button on the left, title in the middle, options or achievements
// on the right. The list screens line up with the play screen's.
inline constexpr float kTopBarY = 566;
inline constexpr float kBarButtonX = 292;  // the corner buttons, either side of the middle
inline constexpr Vec2 kBarButtonSize{104, 92};
// The play screen's buttons, and the page dots of the list screens on the same line.
inline constexpr float kBottomBarY = -572;

// The colours of the pop-ups' body text, of counts (stars, amounts) and of quieter lines.
inline const Color kLine = Color::FromHex(0xDCE4FF);
inline const Color kGold = Color::FromHex(0xFFD23F);
inline const Color kMuted = Color::FromHex(0xB8C4E8);

}  // namespace hexfit::ui
