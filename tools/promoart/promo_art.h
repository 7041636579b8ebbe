// The sample promotion's pictures, drawn with the game's own art code: a portrait picture of
// 540 × 960 (title, the game's motif, a "play now" button) and a 128 × 128 icon per app.
#pragma once

#include "layout/art/art_image.h"
#include "tools/promoart/sample_promotion.h"

namespace hexfit::promo {

inline constexpr int kPictureWidth = 540;
inline constexpr int kPictureHeight = 960;
inline constexpr int kIconSize = 128;

ArtImage DrawPicture(const SampleApp& app, const SamplePicture& picture);
ArtImage DrawIcon(const SampleApp& app);
ArtImage DrawAnyAppIcon();

}  // namespace hexfit::promo
