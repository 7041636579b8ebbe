// The image set is drawn in a few groups of related pictures; each appends its own.
#pragma once

#include <string>
#include <vector>

#include "layout/art/art_image.h"
#include "layout/art/shape.h"

namespace hexfit::art {

void AddCellImages(std::vector<ArtImage>& out);        // piece cells, outline, lock, board
void AddIconImages(std::vector<ArtImage>& out);        // stars, diamond, small symbols
void AddPanelImages(std::vector<ArtImage>& out);       // panels, buttons, bars, ribbon
void AddBackgroundImages(std::vector<ArtImage>& out);  // background, logo, white
void AddChapterImages(std::vector<ArtImage>& out);     // chapter pictures, card tab
void AddStateImages(std::vector<ArtImage>& out);       // quiet and Brain Mode looks
void AddAdTagImages(std::vector<ArtImage>& out);       // the promotions' corner tags
void AddNoticeImages(std::vector<ArtImage>& out);      // what a notice is about, hand shadows

// A round coloured token with a white ring and a white mark (icon_art).
ArtImage Token(const std::string& name, Color colour, const Shape& mark);

}  // namespace hexfit::art
