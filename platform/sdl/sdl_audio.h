// Sound output on SDL_mixer. Each clip is converted once to the device's format and kept, keyed
// by the clip's address; music plays on a channel of its own, effects on whichever of the
// others is free (the oldest is cut short when all are busy).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/services/audio.h"

struct Mix_Chunk;

namespace hexfit {

class SdlAudio final : public AudioDevice {
 public:
  // Opens the default output device. Without one (no sound card, no server, or another
  // SdlAudio already open: the mixer is one per process) it logs a warning and returns
  // nullptr, and the caller goes on with SilentAudio.
  static std::unique_ptr<AudioDevice> Open();

  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayMusic(const SoundClip* clip, bool loop) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  void PlayOneShot(const SoundClip& clip, float volume) override;

  // Clips converted so far.
  size_t CachedClipCount() const { return cache_.size(); }

 private:
  struct Converted {
    // What the clip looked like when converted; a different clip later living at the same
    // address is converted afresh instead of playing the old sound.
    const int16_t* data = nullptr;
    size_t sampleCount = 0;
    int sampleRate = 0;
    int channels = 0;
    std::vector<uint8_t> bytes;  // the mixer plays from here, so it lives as long as the chunk
    Mix_Chunk* chunk = nullptr;
  };

  SdlAudio(int rate, uint16_t format, int channels);
  Mix_Chunk* ChunkFor(const SoundClip& clip);
  void Forget(Converted& entry);

  int rate_;
  uint16_t format_;
  int channels_;
  const SoundClip* music_ = nullptr;
  std::unordered_map<const SoundClip*, Converted> cache_;
};

}  // namespace hexfit
