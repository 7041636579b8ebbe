// Puts the synthesized sounds into the resources, once per world.
#pragma once

namespace hexfit {

class Resources;

// Starts making the clips in the background; LoadSounds waits for them.
void PrepareSounds();
void LoadSounds(Resources& resources);

}  // namespace hexfit
