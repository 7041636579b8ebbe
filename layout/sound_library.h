// Puts the synthesized sounds into the resources, once per world.
#pragma once

namespace hexfit {

class Resources;

void LoadSounds(Resources& resources);

}  // namespace hexfit
