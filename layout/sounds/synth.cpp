#include "layout/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hexfit::sound {
namespace {

constexpr double kPi = 3.14159265358979323846;
// A voice whose envelope has fallen this low is done: about -80 dB.
constexpr float kSilent = 1e-4f;

// Runs one voice through the mix, a block of frames at a time: `fill(wave, n)` writes the next
// n frames of raw wave, the envelope shapes them and they are added in; frames past the end
// wrap round (looping tune) or are dropped (effect). Keeping wave, envelope and mixing in
// separate short loops lets each run without stage tests or a chain of dependent multiplies:
// the decay within a block comes from a table of its powers, and the release cosine from a
// two-term recurrence, so no exp() or cos() is called per frame.
template <typename FillFn>
void RunVoice(Mix& mix, double start, float hold, const Envelope& e, float gain, FillFn fill) {
  const size_t size = mix.samples.size();
  const int rate = mix.rate > 0 ? mix.rate : kSampleRate;
  size_t at = Frames(start, rate);
  if (size == 0 || (!mix.wrap && at >= size)) return;
  at %= size;
  const size_t attack = std::max<size_t>(1, Frames(e.attack, rate));
  const size_t holdEnd = std::max(attack, Frames(hold, rate));
  const size_t release = std::max<size_t>(1, Frames(e.release, rate));
  // A voice longer than a loop would ring over itself; longer than an effect, it is cut.
  size_t total = std::min(holdEnd + release, mix.wrap ? size : size - at);
  float decayStep = 1.0f;
  if (e.decay > 0) {
    double step = std::exp(-1.0 / (static_cast<double>(e.decay) * rate));
    decayStep = static_cast<float>(step);
    // Past this many frames the decay alone has made the voice inaudible.
    total = std::min(total, static_cast<size_t>(std::log(kSilent) / std::log(step)) + 1);
  }

  constexpr size_t kBlock = 256;
  float wave[kBlock];
  float shape[kBlock];
  float powers[kBlock];
  powers[0] = 1.0f;
  for (size_t j = 1; j < kBlock; ++j) powers[j] = powers[j - 1] * decayStep;
  const float blockDecay = powers[kBlock - 1] * decayStep;
  const float attackStep = 1.0f / static_cast<float>(attack);
  const double twoCos = 2.0 * std::cos(kPi / static_cast<double>(release));
  double cosPrev = twoCos * 0.5;  // cos of the step before the release
  double cosNow = 1.0;
  float level = gain;  // gain times the decay up to the start of the block
  float* out = mix.samples.data();
  size_t idx = at;

  for (size_t done = 0; done < total; done += kBlock, level *= blockDecay) {
    const size_t n = std::min(kBlock, total - done);
    fill(wave, n);
    // Where the attack and the hold end within this block.
    const size_t attackEnd = std::min(n, attack > done ? attack - done : 0);
    const size_t steadyEnd = std::max(attackEnd, std::min(n, holdEnd > done ? holdEnd - done : 0));
    for (size_t j = 0; j < attackEnd; ++j) {
      shape[j] = static_cast<float>(done + j) * attackStep;
    }
    std::fill(shape + attackEnd, shape + steadyEnd, 1.0f);
    for (size_t j = steadyEnd; j < n; ++j) {
      shape[j] = static_cast<float>(0.5 + 0.5 * cosNow);
      double next = twoCos * cosNow - cosPrev;
      cosPrev = cosNow;
      cosNow = next;
    }
    for (size_t k = 0; k < n;) {
      const size_t run = std::min(n - k, size - idx);
      float* dst = out + idx;
      for (size_t m = 0; m < run; ++m) dst[m] += wave[k + m] * shape[k + m] * powers[k + m] * level;
      k += run;
      idx += run;
      if (idx == size) idx = 0;
    }
  }
}

// Doubles the rate of a loop in place: the old samples stay, and between each two goes a cubic
// through the four around it, wrapping round at the ends. Working from the back, every sample
// still to be read is untouched except the last (saved) and the two ahead (carried along).
void DoubleRate(std::vector<float>& s) {
  const size_t n = s.size();
  if (n < 2) return;
  s.resize(n * 2);
  const float last = s[n - 1];
  float ahead1 = s[0];  // s[i + 1] and s[i + 2] of the original, wrapped
  float ahead2 = s[1 % n];
  for (size_t i = n; i-- > 0;) {
    float here = s[i];
    float behind = i > 0 ? s[i - 1] : last;
    s[2 * i + 1] = (9.0f * (here + ahead1) - (behind + ahead2)) * (1.0f / 16.0f);
    s[2 * i] = here;
    ahead2 = ahead1;
    ahead1 = here;
  }
}

float Peak(const std::vector<float>& samples) {
  float top = 0;
  for (float s : samples) {
    float a = s < 0 ? -s : s;
    top = a > top ? a : top;
  }
  return top;
}

// Converts `samples`, scaled by `gain`, to 16 bits, starting at `first` and wrapping round.
SoundClip ToClip(std::string name, const std::vector<float>& samples, float gain, size_t first,
                 bool loop) {
  SoundClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kSampleRate;
  clip.channels = 1;
  clip.loop = loop;
  clip.samples.resize(samples.size());
  const size_t n = samples.size();
  first = n ? first % n : 0;
  // Shifted positive, truncation rounds to nearest without a branch; the clamp is only needed
  // when the scaled wave could pass full scale, which the callers' peaks never let it.
  const float k = gain * 32767.0f;
  const bool clamp = Peak(samples) * gain > 1.0f;
  auto convert = [&](const float* in, int16_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      float v = in[i] * k;
      if (clamp) v = std::clamp(v, -32767.0f, 32767.0f);
      out[i] = static_cast<int16_t>(static_cast<int32_t>(v + 32768.5f) - 32768);
    }
  };
  convert(samples.data() + first, clip.samples.data(), n - first);
  convert(samples.data(), clip.samples.data() + (n - first), first);
  return clip;
}

}  // namespace

float MidiHz(float note) {
  return static_cast<float>(440.0 * std::pow(2.0, (static_cast<double>(note) - 69.0) / 12.0));
}

size_t Frames(double seconds, int rate) {
  return seconds <= 0 || rate <= 0 ? 0 : static_cast<size_t>(std::llround(seconds * rate));
}

Wavetable::Wavetable(std::initializer_list<float> harmonics) : table_(kSize + 1, 0.0f) {
  int h = 1;
  for (float amp : harmonics) {
    for (int i = 0; i < kSize; ++i) {
      table_[i] += amp * static_cast<float>(std::sin(2.0 * kPi * h * i / kSize));
    }
    ++h;
  }
  float top = 0;
  for (int i = 0; i < kSize; ++i) top = std::max(top, std::fabs(table_[i]));
  if (top > 0) {
    for (float& v : table_) v /= top;
  }
  table_[kSize] = table_[0];
}

void AddNote(Mix& mix, const Wavetable& tone, const Note& note) {
  constexpr double kCycle = 4294967296.0;  // one cycle of the 32-bit phase
  const int rate = mix.rate > 0 ? mix.rate : kSampleRate;
  double step = static_cast<double>(note.hz) / rate * kCycle;
  size_t glideLeft = note.glideToHz > 0 ? std::max<size_t>(1, Frames(note.glideTime, rate)) : 0;
  double glideRatio = glideLeft ? std::pow(static_cast<double>(note.glideToHz) / note.hz,
                                           1.0 / static_cast<double>(glideLeft))
                                : 1.0;
  uint32_t phase = 0;
  uint32_t increment = static_cast<uint32_t>(step);
  RunVoice(mix, note.start, note.hold, note.envelope, note.gain, [&](float* wave, size_t n) {
    size_t j = 0;
    for (; j < n && glideLeft > 0; ++j, --glideLeft) {
      wave[j] = tone.At(phase);
      phase += increment;
      step *= glideRatio;
      increment = static_cast<uint32_t>(step);
    }
    // A steady pitch: every frame's phase is known without the one before.
    const uint32_t base = phase - static_cast<uint32_t>(j) * increment;
    for (; j < n; ++j) wave[j] = tone.At(base + static_cast<uint32_t>(j) * increment);
    phase = base + static_cast<uint32_t>(n) * increment;
  });
}

void AddNoise(Mix& mix, const Noise& noise) {
  uint32_t state = noise.seed ? noise.seed : 1;
  float y = 0;
  const int rate = mix.rate > 0 ? mix.rate : kSampleRate;
  float length =
      std::max(1.0f, static_cast<float>(Frames(noise.hold + noise.envelope.release, rate)));
  float t = 0;
  RunVoice(mix, noise.start, noise.hold, noise.envelope, noise.gain, [&](float* wave, size_t n) {
    for (size_t j = 0; j < n; ++j) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
      float cutoff =
          noise.cutoffFrom + (noise.cutoffTo - noise.cutoffFrom) * std::min(1.0f, t / length);
      t += 1.0f;
      float k =
          1.0f - std::exp(-2.0f * static_cast<float>(kPi) * cutoff / static_cast<float>(rate));
      y += k * (white - y);
      wave[j] = y;
    }
  });
}

SoundClip EffectClip(std::string name, std::vector<float> samples, float peak) {
  // Two milliseconds each end: far too short to hear, long enough that no click is possible.
  size_t fade = std::min(samples.size() / 2, Frames(0.002));
  for (size_t i = 0; i < fade; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
  float top = Peak(samples);
  return ToClip(std::move(name), samples, top > 0 ? peak / top : 1.0f, 0, false);
}

SoundClip LoopClip(std::string name, Mix& mix, float peak) {
  // The doubled wave may swing a little past the loudest mixed sample, never by an eighth.
  float top = Peak(mix.samples);
  float gain = top > 0 ? peak / top : 1.0f;
  if (mix.rate * 2 == kSampleRate) {
    DoubleRate(mix.samples);
    mix.rate = kSampleRate;
  }
  const std::vector<float>& samples = mix.samples;
  size_t n = samples.size();
  // Search the first fifth of a second for the rising crossing whose two samples lie nearest
  // to zero.
  size_t best = 0;
  float bestSize = 1e30f;
  for (size_t i = 0, end = std::min(n, Frames(0.2)); i < end; ++i) {
    float before = samples[(i + n - 1) % n];
    float here = samples[i];
    float size = std::max(-before, here);
    if (before < 0 && here >= 0 && size < bestSize) {
      bestSize = size;
      best = i;
    }
  }
  return ToClip(std::move(name), samples, gain, best, true);
}

}  // namespace hexfit::sound
