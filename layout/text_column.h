// A column of texts of any length, stacked from its top edge: each text that wraps is given the
// height its words need at its width, the others keep theirs, and the column grows to hold
// them all (inside a scroll view it then scrolls to its last line). The heights are reckoned
// from the texts' characters and sizes, without drawing them, and are generous rather than
// short. The column's pivot is its top-left corner.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace hexfit {

class Text;

namespace ui {

class TextColumn : public Behaviour {
  HEXFIT_COMPONENT(TextColumn)
 public:
  float spacing = 6;
  float topPadding = 4;

  void LateUpdate() override;
  // The height `text` needs when it wraps at `width` units.
  static float NeededHeight(const Text& text, float width);

 private:
  std::string arranged_;  // the texts as last arranged
};

}  // namespace ui
}  // namespace hexfit
