// A tiny additive synthesizer: wavetable voices with envelopes and pitch glides, filtered noise,
// all mixed into a float buffer that is turned into a clip at the end. Everything is
// deterministic: noise comes from a seeded generator, never from the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/services/audio.h"

namespace hexfit::sound {

inline constexpr int kSampleRate = 44100;

float MidiHz(float note);
// Frames in `seconds` at `rate` frames a second.
size_t Frames(double seconds, int rate = kSampleRate);

// One cycle of a tone built from harmonic amplitudes (fundamental first), scaled to peak 1.
class Wavetable {
 public:
  Wavetable(std::initializer_list<float> harmonics);
  // Phase as a 32-bit fraction of a cycle: adding to it wraps round for free.
  float At(uint32_t phase) const {
    uint32_t i = phase >> kFractionBits;
    float f = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * kFractionScale;
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }

 private:
  static constexpr int kSize = 2048;
  static constexpr int kFractionBits = 21;  // 32 bits less the 11 of the table index
  static constexpr float kFractionScale = 1.0f / static_cast<float>(1u << kFractionBits);
  std::vector<float> table_;  // kSize + 1 entries, the last repeats the first
};

// Linear attack, exponential decay with time constant `decay` (none when <= 0), then a raised
// cosine release, so every note starts and ends at exactly zero.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float release = 0.05f;
};

// Where a voice goes: frames past the end of a looping tune wrap round to its start, so a note
// ringing over the loop point is heard as it would be if the tune really repeated. Tunes are
// mixed at half the output rate: their soft tones have nothing above 11 kHz, and the mixing is
// most of the cost of the whole sound set.
struct Mix {
  std::vector<float> samples;
  bool wrap = false;
  int rate = kSampleRate;
};

struct Note {
  double start = 0;  // seconds
  float hz = 440;
  float hold = 0.2f;  // seconds before the release begins
  float gain = 0.5f;
  Envelope envelope;
  float glideToHz = 0;     // 0: steady pitch
  float glideTime = 0.1f;  // seconds, exponential in pitch
};

void AddNote(Mix& mix, const Wavetable& tone, const Note& note);

// Low-passed white noise whose cut-off moves from `cutoffFrom` to `cutoffTo` Hz.
struct Noise {
  double start = 0;
  float hold = 0.05f;
  float gain = 0.2f;
  Envelope envelope;
  float cutoffFrom = 2000;
  float cutoffTo = 2000;
  uint32_t seed = 1;
};

void AddNoise(Mix& mix, const Noise& noise);

// Scales to `peak`, forces the very first and last samples to zero by a short fade and
// converts to 16-bit: the form of a one-shot effect.
SoundClip EffectClip(std::string name, std::vector<float> samples, float peak);
// Brings a looping mix to the output rate (doubling it when it was mixed at half, in place),
// scales it to `peak` and turns the loop so it begins at a rising zero crossing near the
// start, the one closest to zero on both sides: the join then lands between two nearly
// silent samples.
SoundClip LoopClip(std::string name, Mix& mix, float peak);

}  // namespace hexfit::sound
