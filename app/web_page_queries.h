// What a test driving the page in a browser may ask the game, from JavaScript, so that it can
// play through the browser's own touch and mouse events: whether an object is shown, where it
// is, and where the next piece of the level being played goes. They only read. Web build only.
#pragma once

namespace hexfit {

class Context;

// The world the page's questions are about, for as long as the page runs.
void SetPageQueryContext(Context* context);

}  // namespace hexfit
