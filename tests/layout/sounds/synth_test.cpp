#include "layout/sounds/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace hexfit::sound {
namespace {

Note Plain(double start, float seconds) {
  return Note{start, 440, seconds, 0.5f, {0.01f, 0.0f, 0.05f}};
}

TEST(SynthTest, NotesRiseFromAndFallToSilence) {
  Mix mix{std::vector<float>(Frames(0.5), 0.0f), false};
  AddNote(mix, Wavetable{1.0f}, Plain(0.1, 0.2f));
  const auto& s = mix.samples;
  size_t start = Frames(0.1), end = start + Frames(0.2) + Frames(0.05);
  EXPECT_EQ(s[start - 1], 0.0f);
  EXPECT_EQ(s[end + 1], 0.0f);
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, 0.5f, 0.01f);
  EXPECT_LT(std::fabs(s[start + 2]), 0.01f) << "attack starts at zero";
  EXPECT_LT(std::fabs(s[end - 2]), 0.01f) << "release ends at zero";
}

TEST(SynthTest, PitchIsWhatWasAsked) {
  Mix mix{std::vector<float>(Frames(1.0), 0.0f), false};
  AddNote(mix, Wavetable{1.0f}, Note{0, 441, 0.9f, 0.5f, {0.001f, 0.0f, 0.05f}});
  int rising = 0;
  for (size_t i = Frames(0.1); i < Frames(0.6); ++i) {
    rising += mix.samples[i - 1] < 0 && mix.samples[i] >= 0;
  }
  EXPECT_NEAR(rising, 441 / 2, 1);  // half a second of a 441 Hz tone
}

TEST(SynthTest, ANoteOverTheLoopPointWrapsToTheStart) {
  // In a looping tune, a note that rings past the end must be heard at the start, exactly as
  // the same note in a longer buffer would continue.
  const size_t loop = Frames(0.3);
  Mix wrapped{std::vector<float>(loop, 0.0f), true};
  Mix straight{std::vector<float>(loop * 2, 0.0f), false};
  Note n = Plain(0.25, 0.1f);
  AddNote(wrapped, Wavetable{1.0f, 0.5f}, n);
  AddNote(straight, Wavetable{1.0f, 0.5f}, n);
  for (size_t i = 0; i < loop; ++i) {
    ASSERT_FLOAT_EQ(wrapped.samples[i], straight.samples[i] + straight.samples[i + loop]) << i;
  }
}

TEST(SynthTest, EffectsAreCutAtTheirEnd) {
  Mix mix{std::vector<float>(100, 0.0f), false};
  AddNote(mix, Wavetable{1.0f}, Plain(0, 1.0f));   // far longer than the buffer
  AddNote(mix, Wavetable{1.0f}, Plain(10, 1.0f));  // starts after the end
  AddNoise(mix, Noise{0, 1.0f, 0.3f, {0.001f, 0.0f, 0.01f}, 2000, 500, 3});
  EXPECT_EQ(mix.samples.size(), 100u);
}

TEST(SynthTest, DecayEndsTheVoiceEarly) {
  Mix mix{std::vector<float>(Frames(2.0), 0.0f), false};
  AddNote(mix, Wavetable{1.0f}, Note{0, 300, 1.9f, 0.5f, {0.001f, 0.02f, 0.05f}});
  // After 20 time constants nothing is left (and nothing was computed).
  for (size_t i = Frames(0.5); i < mix.samples.size(); ++i) ASSERT_EQ(mix.samples[i], 0.0f);
}

TEST(SynthTest, ClipsAreScaledAndTurnedToSixteenBits) {
  std::vector<float> samples(1000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 3.0f * std::sin(0.05f * i);
  SoundClip effect = EffectClip("e", samples, 0.5f);
  int peak = 0;
  for (int16_t s : effect.samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_NEAR(peak, 16384, 200);
  EXPECT_EQ(effect.samples.front(), 0);
  EXPECT_EQ(effect.samples.back(), 0);
  EXPECT_FALSE(effect.loop);

  Mix tune{samples, true};
  SoundClip loop = LoopClip("l", tune, 0.5f);
  EXPECT_TRUE(loop.loop);
  EXPECT_GE(loop.samples.front(), 0);
  EXPECT_LE(loop.samples.back(), 0);
  EXPECT_EQ(loop.samples.size(), samples.size());
}

TEST(SynthTest, TunesMixedAtHalfRateComeOutAtFullRate) {
  // 100 Hz over exactly 10 cycles at 22050 Hz, doubled: the in-between samples must fall on
  // the same sine, including across the wrap at the ends.
  const size_t half = 2205;
  Mix mix{std::vector<float>(half), true, kSampleRate / 2};
  for (size_t i = 0; i < half; ++i) {
    mix.samples[i] = std::sin(2 * 3.14159265f * 100.0f * float(i) / 22050.0f);
  }
  SoundClip clip = LoopClip("t", mix, 0.5f);
  ASSERT_EQ(clip.samples.size(), half * 2);
  EXPECT_EQ(clip.sampleRate, kSampleRate);
  // The loop was turned to start near a rising crossing; find by how much, then every sample
  // must lie on the sine.
  const float w = 2 * 3.14159265f * 100.0f / 44100.0f;
  auto error = [&](size_t turn, size_t count) {
    float worst = 0;
    for (size_t i = 0; i < count; ++i) {
      float expected = 0.5f * std::sin(w * float(i + turn));
      worst = std::max(worst, std::fabs(clip.samples[i] / 32767.0f - expected));
    }
    return worst;
  };
  size_t turn = 0;
  for (size_t t = 1; t < 441; ++t) {
    if (error(t, 20) < error(turn, 20)) turn = t;
  }
  EXPECT_TRUE(turn <= 1 || turn >= 440) << "starts at the crossing, not elsewhere: " << turn;
  EXPECT_LT(error(turn, clip.samples.size()), 0.002f);
}

TEST(SynthTest, SilenceStaysSilent) {
  std::vector<float> quiet(100, 0.0f);
  SoundClip clip = EffectClip("q", quiet, 0.5f);
  for (int16_t s : clip.samples) EXPECT_EQ(s, 0);
  Mix none{{}, true};
  EXPECT_TRUE(LoopClip("n", none, 0.5f).samples.empty());
}

}  // namespace
}  // namespace hexfit::sound
