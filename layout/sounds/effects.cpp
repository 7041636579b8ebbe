// The five short effects. Soft attacks and falling envelopes keep them friendly when a player
// hears them hundreds of times a session.
#include <vector>

#include "layout/sounds/clips.h"
#include "layout/sounds/synth.h"

namespace hexfit::sound {
namespace {

Mix Buffer(double seconds) {
  return Mix{std::vector<float>(Frames(seconds), 0.0f), false};
}

const Wavetable& Sine() {
  static const Wavetable t{1.0f};
  return t;
}
const Wavetable& Chime() {
  static const Wavetable t{1.0f, 0.0f, 0.25f, 0.0f, 0.06f};
  return t;
}
const Wavetable& Hollow() {
  // Odd harmonics only, falling fast: a rounded square, dull rather than buzzy.
  static const Wavetable t{1.0f, 0.0f, 0.28f, 0.0f, 0.12f, 0.0f, 0.05f};
  return t;
}

}  // namespace

SoundClip MakeClick() {
  Mix mix = Buffer(0.06);
  AddNote(mix, Sine(), {0, 2200, 0.004f, 0.6f, {0.0015f, 0.009f, 0.03f}});
  AddNote(mix, Sine(), {0, 3300, 0.003f, 0.2f, {0.0015f, 0.006f, 0.02f}});
  AddNote(mix, Sine(), {0, 700, 0.006f, 0.35f, {0.002f, 0.012f, 0.03f}, 500, 0.02f});
  return EffectClip("click", mix.samples, 0.45f);
}

SoundClip MakeDialog() {
  Mix mix = Buffer(0.42);
  AddNoise(mix, {0, 0.09f, 0.25f, {0.04f, 0.0f, 0.08f}, 600, 2500, 7});
  AddNote(mix, Chime(), {0.03, 784, 0.05f, 0.45f, {0.004f, 0.12f, 0.12f}});
  AddNote(mix, Chime(), {0.10, 1175, 0.08f, 0.45f, {0.004f, 0.14f, 0.18f}});
  return EffectClip("dialog", mix.samples, 0.55f);
}

SoundClip MakeBlockUp() {
  Mix mix = Buffer(0.16);
  AddNote(mix, Sine(), {0, 420, 0.06f, 0.7f, {0.004f, 0.06f, 0.08f}, 900, 0.08f});
  AddNote(mix, Sine(), {0, 840, 0.05f, 0.15f, {0.004f, 0.04f, 0.06f}, 1800, 0.08f});
  return EffectClip("block_up", mix.samples, 0.55f);
}

SoundClip MakeBlockDown() {
  Mix mix = Buffer(0.2);
  AddNote(mix, Sine(), {0, 720, 0.04f, 0.6f, {0.002f, 0.045f, 0.1f}, 260, 0.04f});
  AddNote(mix, Sine(), {0, 180, 0.05f, 0.45f, {0.003f, 0.05f, 0.1f}});
  AddNoise(mix, {0, 0.004f, 0.25f, {0.0008f, 0.004f, 0.008f}, 3000, 1500, 11});
  return EffectClip("block_down", mix.samples, 0.65f);
}

SoundClip MakeBlockWrong() {
  Mix mix = Buffer(0.36);
  // Two slightly detuned voices per note beat gently against each other: a "nope", not a buzzer.
  for (float detune : {-1.5f, 1.5f}) {
    AddNote(mix, Hollow(), {0, 330 + detune, 0.07f, 0.4f, {0.006f, 0.12f, 0.06f}});
    AddNote(mix, Hollow(), {0.12, 247 + detune, 0.1f, 0.4f, {0.006f, 0.14f, 0.12f}});
  }
  return EffectClip("block_wrong", mix.samples, 0.5f);
}

}  // namespace hexfit::sound
