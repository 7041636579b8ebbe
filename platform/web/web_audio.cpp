/*
 * Mixes one music track and overlapping effects into the float buffers SDL asks for. A play call
 * turns its clip into device-format samples through the cache and sets up a voice, a pointer to
 * those samples with a position; SDL's callback then adds up the voices and drops those that have
 * ended. Both sides share the voices, so the game changes them under the device lock, which SDL
 * also holds around the callback. Voices point into the cache, so an entry may go only when no
 * voice uses it.
 */
#include "platform/web/web_audio.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/services/log.h"
#include "platform/web/web_page.h"

namespace hexfit::web {
namespace {

// Far above any clip the game makes; a bigger one is a mistake.
constexpr size_t kMaxClipBytes = 64u * 1024u * 1024u;

// The device is locked while the game changes what plays, so a mix never sees half a change.
struct Locked {
  explicit Locked(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
  ~Locked() { SDL_UnlockAudioDevice(device); }
  SDL_AudioDeviceID device;
};

}  // namespace

std::unique_ptr<WebAudio> WebAudio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("audio: the browser gives no sound, playing silently: ") +
               SDL_GetError());
    return nullptr;
  }
  // The object exists before the device because SDL keeps its address for the callback. From here
  // on an early return runs the destructor, which closes what was opened and balances
  // SDL_InitSubSystem.
  auto audio = std::unique_ptr<WebAudio>(new WebAudio());
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &WebAudio::Mix;
  want.userdata = audio.get();
  // The browser's own rate is taken as it is; the clips are converted to it.
  audio->device_ =
      SDL_OpenAudioDevice(nullptr, 0, &want, &audio->spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (audio->device_ == 0 || audio->spec_.format != AUDIO_F32SYS || audio->spec_.channels == 0) {
    LogWarning(std::string("audio: cannot open the browser's sound, playing silently: ") +
               SDL_GetError());
    return nullptr;
  }
  // SDL opens a device paused, so Mix first runs after this, with spec_ already filled in.
  SDL_PauseAudioDevice(audio->device_, 0);
  LogInfo("audio: open at " + std::to_string(audio->spec_.freq) + " Hz, " +
          std::to_string(audio->spec_.channels) + " channels; sound starts with the first tap");
  return audio;
}

WebAudio::~WebAudio() {
  // Closing the device ends the callbacks before the voices and samples they read are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The key is the clip's address, which another clip may later take, so a hit also needs the same
// sample pointer and count. Returned pointers survive later insertions, since unordered_map does
// not move its elements when it grows.
const WebAudio::Converted* WebAudio::ConvertedFor(const SoundClip& clip) {
  auto found = cache_.find(&clip);
  if (found != cache_.end() && found->second.data == clip.samples.data() &&
      found->second.sampleCount == clip.samples.size()) {
    return &found->second;
  }
  if (found != cache_.end()) {
    // Another clip now lives at this address: nothing may still play the old one's samples.
    Locked lock(device_);
    if (musicVoice_.sound == &found->second) musicVoice_ = {};
    std::erase_if(effects_, [&](const Voice& v) { return v.sound == &found->second; });
    cache_.erase(found);
  }
  // The limit comes to 4,194,304 samples: times 2 times 8, that is exactly 64 MiB and still
  // passes.
  if (clip.samples.empty() || clip.sampleRate <= 0 || (clip.channels != 1 && clip.channels != 2) ||
      clip.samples.size() % static_cast<size_t>(clip.channels) != 0 ||
      clip.samples.size() * sizeof(int16_t) * 8 > kMaxClipBytes) {
    LogError("audio: cannot play the sound \"" + clip.name + "\"");
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate,
                        AUDIO_F32SYS, spec_.channels, spec_.freq) < 0) {
    LogError("audio: cannot convert the sound \"" + clip.name + "\": " + SDL_GetError());
    return nullptr;
  }
  const size_t sourceBytes = clip.samples.size() * sizeof(int16_t);
  // SDL converts in place and the data may grow on the way, hence len_mult; len_cvt then tells how
  // many bytes hold the result.
  std::vector<Uint8> work(sourceBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(work.data(), clip.samples.data(), sourceBytes);
  size_t bytes = sourceBytes;
  if (cvt.needed) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      LogError("audio: cannot convert the sound \"" + clip.name + "\": " + SDL_GetError());
      return nullptr;
    }
    bytes = static_cast<size_t>(cvt.len_cvt);
  }
  Converted converted;
  converted.data = clip.samples.data();
  converted.sampleCount = clip.samples.size();
  converted.samples.resize(bytes / sizeof(float));
  std::memcpy(converted.samples.data(), work.data(), converted.samples.size() * sizeof(float));
  return &cache_.insert_or_assign(&clip, std::move(converted)).first->second;
}

// A null clip, or one that cannot be converted, ends the music that was playing.
void WebAudio::PlayMusic(const SoundClip* clip, bool loop) {
  const Converted* sound = clip ? ConvertedFor(*clip) : nullptr;
  Locked lock(device_);
  music_ = sound ? clip : nullptr;
  musicVoice_ = sound ? Voice{sound, 0, 1.0f, loop} : Voice{};
}

void WebAudio::StopMusic() {
  Locked lock(device_);
  music_ = nullptr;
  musicVoice_ = {};
}

void WebAudio::PlayOneShot(const SoundClip& clip, float volume) {
  // Before the first gesture the browser holds the sound back; an effect played late would be
  // heard out of place.
  if (!SoundAllowed()) return;
  const Converted* sound = ConvertedFor(clip);
  if (!sound) return;
  float v = volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN lands on silence
  Locked lock(device_);
  if (effects_.size() >= kMaxEffects) effects_.erase(effects_.begin());  // the oldest is cut
  effects_.push_back(Voice{sound, 0, v, false});
}

void WebAudio::Mix(void* self, Uint8* stream, int bytes) {
  // MixVoice adds onto the buffer, so it has to start as silence.
  std::memset(stream, 0, static_cast<size_t>(bytes));
  auto* audio = static_cast<WebAudio*>(self);
  if (audio) {
    audio->MixInto(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
  }
}

void WebAudio::MixInto(float* out, size_t samples) {
  if (musicVoice_.sound && !MixVoice(musicVoice_, out, samples)) {
    musicVoice_ = {};
    music_ = nullptr;
  }
  std::erase_if(effects_, [&](Voice& v) { return !MixVoice(v, out, samples); });
  // Voices can add up past full range: three at 0.5 make 1.5, which is cut to 1.
  for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Samples count each channel, so 1024 stereo frames are 2048. A 3000-sample effect fills one such
// buffer, adds 952 to the next and returns false there; looped, it starts over and fills the other
// 1096. An empty source must leave early, or a looping one would read past its end.
bool WebAudio::MixVoice(Voice& voice, float* out, size_t samples) {
  const std::vector<float>& source = voice.sound->samples;
  if (source.empty()) return false;
  for (size_t i = 0; i < samples; ++i) {
    if (voice.position >= source.size()) {
      if (!voice.loop) return false;
      voice.position = 0;
    }
    out[i] += source[voice.position++] * voice.volume;
  }
  return true;
}

}  // namespace hexfit::web
