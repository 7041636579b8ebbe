#include "layout/sounds/sound_set.h"

#include "layout/sounds/clips.h"

namespace hexfit {

std::vector<SoundClip> BuildSoundClips() {
  std::vector<SoundClip> clips;
  clips.reserve(7);
  std::vector<float> scratch;
  clips.push_back(sound::MakeTitleTune(scratch));
  clips.push_back(sound::MakePlayTune(scratch));
  clips.push_back(sound::MakeClick());
  clips.push_back(sound::MakeDialog());
  clips.push_back(sound::MakeBlockUp());
  clips.push_back(sound::MakeBlockDown());
  clips.push_back(sound::MakeBlockWrong());
  return clips;
}

}  // namespace hexfit
