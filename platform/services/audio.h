// Sound output. The game plays one music track at a time and any number of overlapping one-shot
// effects. Clips are plain 16-bit PCM made at start-up; a front end turns them into whatever its
// mixer wants.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hexfit {

struct SoundClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;              // interleaved when 2
  std::vector<int16_t> samples;  // frames × channels
  bool loop = false;             // music tunes are made to loop without a click

  double Seconds() const {
    return samples.empty() ? 0.0
                           : static_cast<double>(samples.size()) / channels / sampleRate;
  }
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts `clip` as the music track, replacing the current one; nullptr stops the music.
  virtual void PlayMusic(const SoundClip* clip, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  // Plays `clip` once over whatever else is sounding.
  virtual void PlayOneShot(const SoundClip& clip, float volume) = 0;
};

// Plays nothing; remembers what it was asked, for headless runs and tests.
class SilentAudio final : public AudioDevice {
 public:
  void PlayMusic(const SoundClip* clip, bool loop) override {
    music_ = clip;
    musicLoop_ = loop;
  }
  void StopMusic() override { music_ = nullptr; }
  bool IsMusicPlaying() const override { return music_ != nullptr; }
  void PlayOneShot(const SoundClip& clip, float /*volume*/) override {
    oneShots_.push_back(clip.name);
  }

  const SoundClip* Music() const { return music_; }
  bool MusicLoops() const { return musicLoop_; }
  const std::vector<std::string>& OneShots() const { return oneShots_; }

 private:
  const SoundClip* music_ = nullptr;
  bool musicLoop_ = false;
  std::vector<std::string> oneShots_;
};

}  // namespace hexfit
