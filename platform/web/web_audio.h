// Sound output in a browser on SDL's own audio (the browser's Web Audio underneath): a small
// mixer of one music track and up to fifteen overlapping effects, so SDL_mixer (which the
// desktop loads at run time) is not needed. Each clip is converted once to the device's format
// and kept. Browsers keep sound off until the player's first tap or key: effects asked for
// before then are dropped, and the music waits, silent, to start from its beginning then.
#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/services/audio.h"

namespace hexfit::web {

class WebAudio final : public AudioDevice {
 public:
  // Nullptr (logged) when the browser has no audio; the game then plays silently.
  static std::unique_ptr<WebAudio> Open();
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  void PlayMusic(const SoundClip* clip, bool loop) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override { return music_ != nullptr; }
  void PlayOneShot(const SoundClip& clip, float volume) override;

 private:
  struct Converted {
    const int16_t* data = nullptr;  // what the clip was when converted
    size_t sampleCount = 0;
    std::vector<float> samples;  // interleaved, in the device's channels and rate
  };
  struct Voice {
    const Converted* sound = nullptr;
    size_t position = 0;  // in samples
    float volume = 1;
    bool loop = false;
  };
  static constexpr size_t kMaxEffects = 15;

  WebAudio() = default;
  const Converted* ConvertedFor(const SoundClip& clip);
  static void Mix(void* self, Uint8* stream, int bytes);
  void MixInto(float* out, size_t samples);
  static bool MixVoice(Voice& voice, float* out, size_t samples);

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  const SoundClip* music_ = nullptr;
  Voice musicVoice_;
  std::vector<Voice> effects_;
  std::unordered_map<const SoundClip*, Converted> cache_;
};

}  // namespace hexfit::web
