// The play screen in the colours of the variant being played: Brain Mode's violet on the bar
// buttons and the wallet's plates, and its own line under the title, "Tap a piece to turn it",
// once for each level until the first piece is turned; the normal variant keeps the blue and
// "Drag every piece onto the board".
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace hexfit {

class Image;
class Text;
class UIGame;

class PlayModeLook : public Behaviour {
  HEXFIT_COMPONENT(PlayModeLook)
 public:
  static constexpr const char* kDragLine = "Drag every piece onto the board";
  static constexpr const char* kTurnLine = "Tap a piece to turn it";

  UIGame* game = nullptr;
  Text* line = nullptr;
  std::vector<Image*> buttons;  // blue, or violet in Brain Mode
  std::vector<Image*> plates;   // the wallet's pills

  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  // Whether a piece of the level now in play has been turned since it was laid out.
  bool Turned() const;
  void Paint(bool brain);
  int painted_ = -1;
  const void* level_ = nullptr;  // the first piece of the level the line was set for
  std::vector<float> laidOut_;   // each piece's turn as the level was laid out
  bool told_ = false;
};

}  // namespace hexfit
