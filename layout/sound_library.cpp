#include "layout/sound_library.h"

#include <future>

#include "layout/sounds/sound_set.h"
#include "platform/engine/resources.h"

namespace hexfit {
namespace {

// Synthesized once per run on a worker thread, so it overlaps the drawing of the image set;
// every world of a test run shares the same clips.
std::shared_future<std::vector<SoundClip>>& Clips() {
  static std::shared_future<std::vector<SoundClip>> clips =
      std::async(std::launch::async, [] { return BuildSoundClips(); }).share();
  return clips;
}

}  // namespace

void PrepareSounds() {
  Clips();
}

void LoadSounds(Resources& resources) {
  if (!resources.sounds().empty()) return;
  for (const SoundClip& c : Clips().get()) resources.AddSound(c);
}

}  // namespace hexfit
