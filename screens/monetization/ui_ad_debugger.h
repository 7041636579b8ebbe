// The mediation debugger, as the large mediation SDKs offer their integrators: an overlay over
// everything that lists the start-up gate's state, every started network with its identifiers,
// weights and the state of each kind of ad, the pacing counters, what cross-promotion has cached
// and the last ad events. F9 or
// the script command `device debugger` opens and closes it; it only reads the ad manager, so
// closing it leaves the game as it was. Only a run on a device has it (the desktop has no ads).
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace hexfit {

class AdSdk;
class GameObject;
class Text;

class UIAdDebugger : public Behaviour {
  HEXFIT_COMPONENT(UIAdDebugger)
 public:
  // Bound by the layout.
  GameObject* panel = nullptr;
  Text* gateState = nullptr;  // "waiting for parameters", "check sent", "ads on", "ads off"
  Text* gateDetail = nullptr;
  Text* networks = nullptr;
  Text* pacing = nullptr;
  Text* events = nullptr;
  Text* promotionState = nullptr;  // cross-promotion's own network: where its fetch stands
  Text* promotion = nullptr;       // ... and what it has cached, or why it has nothing

  bool IsOpen() const;
  void Open();
  void Close();
  void Toggle();
  void Refresh();

  void Update() override;

  // The sections' texts, from the ad manager as it stands.
  static std::string GateStateText(const AdSdk& sdk);
  static std::string NetworkText(AdSdk& sdk);
  static std::string PacingText(AdSdk& sdk);
  static std::string EventText(const AdSdk& sdk);

 private:
  double sinceRefresh_ = 0;
};

}  // namespace hexfit
