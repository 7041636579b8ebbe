// Block capitals drawn as strokes of the shape library, for the few words the art itself carries
// (the promotion tags, the sample promotions' titles): A to Z, 0 to 9, space, ! + - . ' and &.
// Letters are laid out on a grid 6 units tall; a unit is `height` / 6 pixels, so the same word
// is as crisp at any size. Other characters are drawn as a space.
#pragma once

#include <string_view>

#include "layout/art/shape.h"

namespace hexfit::art {

// The width in pixels `text` takes at cap height `height` (strokes not counted).
float StrokeTextWidth(std::string_view text, float height);
// `text` with its top-left corner at `origin`, strokes `weight` pixels thick.
Shape StrokeText(std::string_view text, Vec2 origin, float height, float weight);
// The same centred on `centre`.
Shape StrokeTextCentred(std::string_view text, Vec2 centre, float height, float weight);

}  // namespace hexfit::art
