// "MainScene": the root "Canvas" with every panel of the game, each named after its class, and
// the controller that holds them.
#pragma once

namespace hexfit {

class GameObject;
class UIControl;

// Builds the scene under `root` and returns its controller (on the "Canvas"). Every panel
// member of the controller is bound; one left out is logged as an error naming it.
UIControl& BuildMainScene(GameObject& root);

// Logs one error line for each panel member of `control` that is still unbound; answers how
// many there were.
int LogUnboundPanels(const UIControl& control);

}  // namespace hexfit
