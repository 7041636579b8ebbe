/*
 * Plays in-memory sample clips through the process-wide mixer. An instance exists only after Open
 * has succeeded, so the other methods use Mixer() without checking it. PlayMusic and PlayOneShot
 * both get their chunk from ChunkFor, which reuses a cached one or converts the clip first, then
 * start it on the music channel or on one from the effects group. A clip that cannot be converted
 * gives a null chunk: music stops, an effect is skipped. The destructor undoes Open, freeing the
 * chunks while the mixer is still open.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/sdl/mixer_library.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannelCount = 16;  // one for music, the rest for overlapping effects
constexpr int kEffectsGroup = 1;
// Far above any clip the game makes (a 20 s tune is under 4 MB once stereo); a bigger one is
// a mistake, and refusing it beats handing the mixer a length it cannot hold.
constexpr size_t kMaxClipBytes = 64u * 1024u * 1024u;

// Set only once Open has fully succeeded and cleared last in the destructor, so a new device can
// follow an old one.
bool gOpen = false;

std::string Describe(const SoundClip& clip) {
  return "\"" + clip.name + "\" (" + std::to_string(clip.samples.size()) + " samples, " +
         std::to_string(clip.channels) + " channels, " + std::to_string(clip.sampleRate) + " Hz)";
}

}  // namespace

std::unique_ptr<AudioDevice> SdlAudio::Open() {
  if (gOpen) {
    LogWarning("audio: the sound output is already open; this one stays silent");
    return nullptr;
  }
  if (!Mixer()) {
    LogWarning("audio: no mixer, playing silently");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("audio: no sound output, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  if (Mixer()->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    LogWarning(std::string("audio: cannot open the sound device, playing silently: ") +
               Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  // Clips are converted to what is reported here, not to the values asked for above. Zero means no
  // open device, so both earlier steps are undone.
  if (Mixer()->QuerySpec(&rate, &format, &channels) == 0) {
    LogWarning(std::string("audio: the sound device gives no format, playing silently: ") +
               Mix_GetError());
    Mixer()->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mixer()->AllocateChannels(kChannelCount);
  // Effects asking for "any free channel" must never take the music's.
  Mixer()->ReserveChannels(1);
  Mixer()->GroupChannels(1, kChannelCount - 1, kEffectsGroup);
  gOpen = true;
  LogInfo("audio: open at " + std::to_string(rate) + " Hz, " + std::to_string(channels) +
          " channels");
  return std::unique_ptr<AudioDevice>(new SdlAudio(rate, format, channels));
}

SdlAudio::SdlAudio(int rate, uint16_t format, int channels)
    : rate_(rate), format_(format), channels_(channels) {}

SdlAudio::~SdlAudio() {
  Mixer()->HaltChannel(-1);
  for (auto& [clip, entry] : cache_) Forget(entry);
  cache_.clear();
  Mixer()->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

// The chunk goes before its bytes, since the mixer may read them until the channel is halted.
// Erasing the map entry is left to the caller.
void SdlAudio::Forget(Converted& entry) {
  if (entry.chunk) Mixer()->FreeChunk(entry.chunk);  // halts any channel still playing it
  entry.chunk = nullptr;
  entry.bytes.clear();
}

Mix_Chunk* SdlAudio::ChunkFor(const SoundClip& clip) {
  auto found = cache_.find(&clip);
  if (found != cache_.end()) {
    Converted& entry = found->second;
    if (entry.data == clip.samples.data() && entry.sampleCount == clip.samples.size() &&
        entry.sampleRate == clip.sampleRate && entry.channels == clip.channels) {
      return entry.chunk;
    }
    Forget(entry);
    cache_.erase(found);
  }

  // Samples are counted across channels, so a stereo clip of 5 samples ends in half a frame and is
  // refused. Refused clips are not cached: the next attempt checks and logs again.
  if (clip.samples.empty() || clip.sampleRate <= 0 || (clip.channels != 1 && clip.channels != 2) ||
      clip.samples.size() % static_cast<size_t>(clip.channels) != 0) {
    LogError("audio: cannot play the sound " + Describe(clip));
    return nullptr;
  }
  size_t sourceBytes = clip.samples.size() * sizeof(int16_t);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate,
                        format_, static_cast<Uint8>(channels_), rate_) < 0) {
    LogError("audio: cannot convert the sound " + Describe(clip) + ": " + SDL_GetError());
    return nullptr;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size: 44100 source
  // bytes with a len_mult of 4 need 176400. The limit also keeps the int length below in range.
  size_t workBytes = sourceBytes * static_cast<size_t>(std::max(1, cvt.len_mult));
  if (workBytes > kMaxClipBytes) {
    LogError("audio: the sound " + Describe(clip) + " is too long to play");
    return nullptr;
  }
  Converted entry;
  entry.data = clip.samples.data();
  entry.sampleCount = clip.samples.size();
  entry.sampleRate = clip.sampleRate;
  entry.channels = clip.channels;
  entry.bytes.resize(workBytes);
  std::memcpy(entry.bytes.data(), clip.samples.data(), sourceBytes);
  if (cvt.needed) {
    cvt.buf = entry.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      LogError("audio: cannot convert the sound " + Describe(clip) + ": " + SDL_GetError());
      return nullptr;
    }
    entry.bytes.resize(static_cast<size_t>(cvt.len_cvt));
  }
  entry.chunk = Mixer()->QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size()));
  if (!entry.chunk) {
    LogError("audio: the mixer refused the sound " + Describe(clip) + ": " + Mix_GetError());
    return nullptr;
  }
  Mix_Chunk* chunk = entry.chunk;
  // Moving the vector keeps its heap buffer, so the address given to QuickLoad_RAW stays valid; a
  // copy would leave the chunk pointing at freed bytes.
  cache_.emplace(&clip, std::move(entry));
  return chunk;
}

void SdlAudio::PlayMusic(const SoundClip* clip, bool loop) {
  if (!clip) {
    StopMusic();
    return;
  }
  Mix_Chunk* chunk = ChunkFor(*clip);
  if (!chunk) {
    StopMusic();
    return;
  }
  if (Mixer()->PlayChannel(kMusicChannel, chunk, loop ? -1 : 0) < 0) {
    LogWarning("audio: cannot start the music \"" + clip->name + "\": " + Mix_GetError());
    music_ = nullptr;
    return;
  }
  music_ = clip;
}

void SdlAudio::StopMusic() {
  Mixer()->HaltChannel(kMusicChannel);
  music_ = nullptr;
}

bool SdlAudio::IsMusicPlaying() const {
  // A tune played once leaves music_ set when it ends, so the channel is asked too.
  return music_ && Mixer()->Playing(kMusicChannel) != 0;
}

void SdlAudio::PlayOneShot(const SoundClip& clip, float volume) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  int channel = Mixer()->GroupAvailable(kEffectsGroup);
  if (channel < 0) channel = Mixer()->GroupOldest(kEffectsGroup);
  if (channel < 0) return;
  // NaN fails every comparison and lands on silence.
  float v = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
  // Set before playing, because a channel keeps the volume of its previous effect. With a maximum
  // of 128, a volume of 0.3 gives 38.9, cut to 38.
  Mixer()->Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
  if (Mixer()->PlayChannel(channel, chunk, 0) < 0) {
    LogWarning("audio: cannot play \"" + clip.name + "\": " + Mix_GetError());
  }
}

}  // namespace hexfit
