// A sound device that plays nothing and remembers every request in order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/audio.h"

namespace hexfit::testing {

class RecordingAudio final : public AudioDevice {
 public:
  // "music <clip>", "stop" and "effect <clip>", as they came.
  std::vector<std::string> requests;
  // The effects alone, by clip name.
  std::vector<std::string> oneShots;
  const SoundClip* music = nullptr;
  // Whether the last track asked for loops (the game's music always does).
  bool musicLoops = false;

  void PlayMusic(const SoundClip* clip, bool loop) override {
    requests.push_back(std::string("music ") + (clip ? clip->name : "none"));
    music = clip;
    musicLoops = loop;
  }
  void StopMusic() override {
    requests.push_back("stop");
    music = nullptr;
  }
  bool IsMusicPlaying() const override { return music != nullptr; }
  void PlayOneShot(const SoundClip& clip, float /*volume*/) override {
    requests.push_back("effect " + clip.name);
    oneShots.push_back(clip.name);
  }
  int Count(const std::string& request) const {
    return static_cast<int>(std::count(requests.begin(), requests.end(), request));
  }
};

}  // namespace hexfit::testing
