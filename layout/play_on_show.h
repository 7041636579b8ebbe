// Plays its tweens from their start each time its object is shown: the flourish of a pop-up's
// parts (a star that lands, a number that pops) that runs beside the pop-up's own show and so
// leaves the moment it has finished appearing where it was.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace hexfit {

class Tween;

class PlayOnShow : public Behaviour {
  HEXFIT_COMPONENT(PlayOnShow)
 public:
  std::vector<Tween*> tweens;

  void OnEnable() override;
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace hexfit
