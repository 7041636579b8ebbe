// A sound player in the scene: a clip, an enabled switch, play and stop, and one-shot effects.
// It plays through the world's audio device; the music player holds the one music track.
#pragma once

#include "platform/services/audio.h"

namespace hexfit {

class SoundPlayer {
 public:
  explicit SoundPlayer(AudioDevice& device) : device_(&device) {}

  const SoundClip* clip = nullptr;
  bool loop = false;
  bool enabled = true;
  float volume = 1;

  // Starts `clip` from its beginning as the music track (stops the music when there is none).
  void Play();
  void Stop();
  // Whether this player's clip is the one the device is sounding.
  bool isPlaying() const;
  // Plays `effect` once over whatever else sounds.
  void PlayOneShot(const SoundClip* effect);

 private:
  AudioDevice* device_;
  bool playing_ = false;
};

}  // namespace hexfit
