// Makers of the single clips, for BuildSoundClips. The tunes mix into `scratch`, which is
// handed from one to the next: fresh memory is slow to touch, and a tune needs megabytes.
#pragma once

#include <vector>

#include "platform/services/audio.h"

namespace hexfit::sound {

SoundClip MakeTitleTune(std::vector<float>& scratch);
SoundClip MakePlayTune(std::vector<float>& scratch);
SoundClip MakeClick();
SoundClip MakeDialog();
SoundClip MakeBlockUp();
SoundClip MakeBlockDown();
SoundClip MakeBlockWrong();

}  // namespace hexfit::sound
