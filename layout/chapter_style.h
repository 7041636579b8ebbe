// What sets the chapter cards apart: an accent colour of their own, stepping round the colour
// wheel card by card at one lightness (white titles read on every one), and a picture of the
// most pieces a level of the chapter holds, read from its description.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math.h"

namespace hexfit::ui {

// The accent of card `index` (from 0) of a page of `count` cards; `page` turns the wheel a
// little so the cards of the next page do not repeat this one's.
Color ChapterAccent(int index, int count, int page);

// The biggest whole number in a description such as "block 3 to 5 levels" (5); 0 without one.
int ChapterMostPieces(std::string_view desc);

// The picture's name for a description, "chapter_pieces_5"; the nearest one drawn for counts
// outside the pictures' range, and none for a description without a number.
std::string ChapterPicture(std::string_view desc);

}  // namespace hexfit::ui
