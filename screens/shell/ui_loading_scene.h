// The loading scene's behaviour: reads the level catalogue in six steps, one a frame, showing
// the progress, then loads "MainScene" in the background and lets it take over.
#pragma once

#include <string>

#include "platform/engine/graphic.h"
#include "platform/engine/routine.h"

namespace hexfit {

inline constexpr const char* kMainScene = "MainScene";

class UILoadingScene : public Behaviour {
  HEXFIT_COMPONENT(UILoadingScene)
 public:
  Text* uiLoading = nullptr;        // the percentage; bound by the layout
  Image* uiProgressFill = nullptr;  // optional bar that follows the percentage

  void Start() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  Routine Loading();
  void Show(int percent);
};

}  // namespace hexfit
