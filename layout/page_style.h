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

// The type scale of the 720 × 1280 page: one size per role, so neighbours of a role match and
// nothing shrinks to fit. Titles, labels and numbers are set in the display face (bold texts),
// sentences in the body face. Nothing a player reads is smaller than kTypeSmall.
inline constexpr int kTypeHero = 60;   // the one number or word a moment is about
inline constexpr int kTypeTitle = 40;  // screen and pop-up titles, the main buttons
inline constexpr int kTypeLabel = 32;  // button labels, counts, row titles
inline constexpr int kTypeBody = 26;   // sentences
inline constexpr int kTypeSmall = 22;  // captions and the lines of cards and rows

// The colours of the pop-ups' body text, of counts (stars, amounts) and of quieter lines.
inline const Color kLine = Color::FromHex(0xDCE4FF);
inline const Color kGold = Color::FromHex(0xFFD23F);
inline const Color kMuted = Color::FromHex(0xB8C4E8);

}  // namespace hexfit::ui
