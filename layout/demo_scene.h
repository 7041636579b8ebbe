// A small scene that shows the runtime at work before the game's own screens exist: art from
// the image set, a tagged text, a button that counts taps and a hexagon that can be dragged.
#pragma once

namespace hexfit {

class Context;
class GameObject;

inline constexpr const char* kDemoScene = "DemoScene";

void RegisterDemoScene(Context& context);
// The scene's objects under `root` ("Canvas" and all in it).
void BuildDemoContent(GameObject& root);

}  // namespace hexfit
