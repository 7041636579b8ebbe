// "MainScene": the root "Canvas" with every panel of the game, each named after its class, and
// the controller that holds them.
#pragma once

namespace hexfit {

class GameObject;
class UIControl;

// Builds the scene under `root` and returns its controller (on the "Canvas").
UIControl& BuildMainScene(GameObject& root);

}  // namespace hexfit
