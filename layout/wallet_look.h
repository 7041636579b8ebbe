// The player's wallet where it is shown: a count of hints or of diamonds, read from the
// player's record as it stands and rewritten when it changes, so a gift, a purchase or a hint
// spent shows at once on the home and in the play screen's header.
#pragma once

#include "platform/engine/component.h"

namespace hexfit {

class Text;

class WalletLook : public Behaviour {
  HEXFIT_COMPONENT(WalletLook)
 public:
  enum class Counts { Hints, Diamonds };
  Text* text = nullptr;
  Counts counts = Counts::Hints;

  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void Refresh();
  int shown_ = -1;
};

}  // namespace hexfit
