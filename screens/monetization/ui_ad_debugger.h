// The mediation debugger, as the large mediation SDKs offer their integrators: an overlay over
// everything that lists the start-up gate's state, the ad switches and limits, every started
// network with its identifiers, weights and the state of each kind of ad (with the last load's
// latency and error), the pacing as the game will apply it, what cross-promotion has cached,
// the online parameters as the game holds them and the last ad events; it scrolls when that is
// more than a screen. F9 or the script command `device debugger` opens and closes it. It only
// reads what the ad manager and its adapters already know, asking no SDK and no agent anything
// itself, so having it open changes nothing the game does or records. Only a run on a device
// has it (the desktop has no ads).
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace hexfit {

class AdSdk;
class GameObject;
class ScrollView;
class Text;

class UIAdDebugger : public Behaviour {
  HEXFIT_COMPONENT(UIAdDebugger)
 public:
  // Bound by the layout.
  GameObject* panel = nullptr;
  ScrollView* scroll = nullptr;  // moves the sections; back to the top on each opening
  Text* gateState = nullptr;     // "waiting for parameters", "check sent", "ads on", "ads off"
  Text* gateDetail = nullptr;
  Text* switches = nullptr;  // the four switches and the limits of "full_opts_extra"
  Text* networks = nullptr;
  Text* pacing = nullptr;
  Text* events = nullptr;
  Text* promotionState = nullptr;  // cross-promotion's own network: where its fetch stands
  Text* promotion = nullptr;       // ... and what it has cached, or why it has nothing
  Text* params = nullptr;          // the online parameters as the game read them

  bool IsOpen() const;
  void Open();
  void Close();
  void Toggle();
  void Refresh();

  void Update() override;
  void RemapReferences(const ReferenceMap& map) override;

  // The sections' texts, from the ad manager as it stands. `gameUnderWay`: a level started and
  // not yet won is on the screen, so the next win is its own.
  static std::string GateStateText(const AdSdk& sdk);
  static std::string SwitchText(const AdSdk& sdk);
  static std::string NetworkText(const AdSdk& sdk);
  static std::string PacingText(const AdSdk& sdk, bool gameUnderWay);
  static std::string ParamText(const AdSdk& sdk);
  static std::string EventText(const AdSdk& sdk);

 private:
  bool GameUnderWay() const;
  double sinceRefresh_ = 0;
};

}  // namespace hexfit
