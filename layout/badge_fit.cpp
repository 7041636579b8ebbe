#include "layout/badge_fit.h"

#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {

float BadgeFit::WidthFor(size_t characters) const {
  return characters <= 2 ? height : height + perCharacter * static_cast<float>(characters - 2);
}

void BadgeFit::Fit() {
  if (!text || text->text == fitted_) return;
  fitted_ = text->text;
  float width = WidthFor(text->PlainText().size());
  gameObject().SetSize({width, height});
  // The text's box follows, less the white rim on either side.
  text->gameObject().SetSize({width - 6, height - 4});
}

void BadgeFit::RemapReferences(const ReferenceMap& map) {
  map.Fix(text);
}

}  // namespace hexfit
