// The game's sounds, synthesized at start-up: two looping tunes and five short effects.
//   music_title   menus' tune, 16 s at 120 beats a minute, loops
//   music_play    play screen's calmer tune, 19.2 s at 100 beats a minute, loops
//   click         button press          dialog       a dialog opens
//   block_up      a piece is picked up  block_down   a piece is placed
//   block_wrong   a piece is let go where it does not fit
// All are 16-bit mono at 44.1 kHz; effects start and end in silence, tunes join without a click.
#pragma once

#include <vector>

#include "platform/services/audio.h"

namespace hexfit {

std::vector<SoundClip> BuildSoundClips();
// The same clips by name, rate and kind, without a sample: what a run that plays nothing needs.
std::vector<SoundClip> SilentSoundClips();

}  // namespace hexfit
