// A small scene that shows the runtime at work before the game's own screens exist: art from
// the image set, a tagged text, a button that counts taps and a hexagon that can be dragged.
#pragma once

namespace hexfit {

class Context;

inline constexpr const char* kDemoScene = "DemoScene";

void RegisterDemoScene(Context& context);

}  // namespace hexfit
