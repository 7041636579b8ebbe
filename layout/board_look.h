// How the play screen's board looks beyond what its cells draw: centred in the room between the
// title and the tray whatever shape the level has, and every hinted place ringed in its piece's
// colour while it pulses, with a glow of that colour beneath it, so a hint reads as that piece
// and not as a dim smear in a dark socket.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

class Image;
class UIGame;

class BoardLook : public Behaviour {
  HEXFIT_COMPONENT(BoardLook)
 public:
  // Bound by the layout.
  UIGame* game = nullptr;
  GameObject* board = nullptr;      // moved so the level's places sit centred
  GameObject* hintGlows = nullptr;  // beneath the board's cells, over the sockets' floor
  GameObject* hintRims = nullptr;   // over the board's cells, beneath the pieces
  Vec2 centre{0, 0};                // where the middle of the level's places goes, in the parent
  Vec2 placeSize{0, 0};             // one place as drawn, for the extent of the level's shape

  // Moves the board so that the middle of its shown places lies at `centre`.
  void CentreBoard();
  void LateUpdate() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Image& Pooled(std::vector<Image*>& pool, GameObject& layer, size_t index, const char* sprite);
  std::vector<Image*> glows_;
  std::vector<Image*> rims_;
};

}  // namespace hexfit
