/*
 * Lists the seven clips in one fixed order, either synthesized or without samples.
 */
#include "layout/sounds/sound_set.h"

#include "layout/sounds/clips.h"

namespace hexfit {

std::vector<SoundClip> BuildSoundClips() {
  std::vector<SoundClip> clips;
  clips.reserve(7);
  // Needed only during this call; the clips hold their own samples.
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

std::vector<SoundClip> SilentSoundClips() {
  std::vector<SoundClip> clips;
  clips.reserve(7);
  // These names must match the ones the makers give their clips, or a lookup by name would fail in
  // a silent run.
  for (const char* tune : {"music_title", "music_play"}) {
    clips.push_back(SoundClip{tune, 44100, 1, {}, true});
  }
  for (const char* effect : {"click", "dialog", "block_up", "block_down", "block_wrong"}) {
    clips.push_back(SoundClip{effect, 44100, 1, {}, false});
  }
  return clips;
}

}  // namespace hexfit
