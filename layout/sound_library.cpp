#include "layout/sound_library.h"

#include "layout/sounds/sound_set.h"
#include "platform/engine/resources.h"

namespace hexfit {

void LoadSounds(Resources& resources) {
  if (!resources.sounds().empty()) return;
  // Synthesized once per run: every world of a test run shares the same clips.
  static const std::vector<SoundClip> clips = BuildSoundClips();
  for (const SoundClip& c : clips) resources.AddSound(c);
}

}  // namespace hexfit
