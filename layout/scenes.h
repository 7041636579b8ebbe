// The game's scenes: the loading scene that starts every run, and "MainScene".
#pragma once

namespace hexfit {

class Context;

inline constexpr const char* kLoadingScene = "LoadingScene";

// Registers the loading scene and "MainScene" with the context's scene manager.
void RegisterGameScenes(Context& context);

}  // namespace hexfit
