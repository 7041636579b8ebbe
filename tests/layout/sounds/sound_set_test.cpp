#include "layout/sounds/sound_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace hexfit {
namespace {

constexpr int kFullScale = 32767;

class SoundSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { clips_ = new std::vector<SoundClip>(BuildSoundClips()); }
  static void TearDownTestSuite() {
    delete clips_;
    clips_ = nullptr;
  }
  static std::vector<SoundClip>* clips_;
};

std::vector<SoundClip>* SoundSetTest::clips_ = nullptr;

int Peak(const SoundClip& c) {
  int peak = 0;
  for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Largest jump between neighbouring samples: a click is a jump far beyond what the tones do.
int LargestStep(const SoundClip& c) {
  int step = 0;
  for (size_t i = 1; i < c.samples.size(); ++i) {
    step = std::max(step, std::abs(c.samples[i] - c.samples[i - 1]));
  }
  return step;
}

double Rms(const SoundClip& c, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += double(c.samples[i]) * c.samples[i];
  return std::sqrt(sum / double(count));
}

// A run that plays nothing gets the same clips by name and kind, with no sample in them.
TEST_F(SoundSetTest, SilentClipsNameEveryClipOfTheSet) {
  const std::vector<SoundClip> silent = SilentSoundClips();
  ASSERT_EQ(silent.size(), clips_->size());
  for (size_t i = 0; i < silent.size(); ++i) {
    const SoundClip& made = (*clips_)[i];
    EXPECT_EQ(silent[i].name, made.name);
    EXPECT_EQ(silent[i].loop, made.loop) << made.name;
    EXPECT_EQ(silent[i].sampleRate, made.sampleRate) << made.name;
    EXPECT_EQ(silent[i].channels, made.channels) << made.name;
    EXPECT_TRUE(silent[i].samples.empty()) << made.name;
  }
}

TEST_F(SoundSetTest, TheSevenClipsWithTheirKinds) {
  struct Expected {
    bool loop;
    double minSeconds, maxSeconds;
  };
  const std::map<std::string, Expected> expected{
      {"music_title", {true, 8, 20}},     {"music_play", {true, 8, 20}},
      {"click", {false, 0.01, 0.2}},      {"dialog", {false, 0.1, 0.8}},
      {"block_up", {false, 0.05, 0.5}},   {"block_down", {false, 0.05, 0.5}},
      {"block_wrong", {false, 0.1, 0.8}},
  };
  ASSERT_EQ(clips_->size(), expected.size());
  std::map<std::string, int> seen;
  for (const SoundClip& c : *clips_) {
    ++seen[c.name];
    auto e = expected.find(c.name);
    ASSERT_NE(e, expected.end()) << c.name;
    EXPECT_EQ(c.sampleRate, 44100) << c.name;
    EXPECT_EQ(c.channels, 1) << c.name;
    EXPECT_EQ(c.loop, e->second.loop) << c.name;
    EXPECT_GE(c.Seconds(), e->second.minSeconds) << c.name;
    EXPECT_LE(c.Seconds(), e->second.maxSeconds) << c.name;
  }
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

TEST_F(SoundSetTest, LoudEnoughButNeverAtFullScale) {
  for (const SoundClip& c : *clips_) {
    int peak = Peak(c);
    EXPECT_LT(peak, kFullScale * 9 / 10) << c.name;
    EXPECT_GT(peak, kFullScale / 5) << c.name;
  }
}

TEST_F(SoundSetTest, NoClicksInside) {
  // The highest tones in the set move at most about a fifth of full scale per sample at
  // their peak level; a discontinuity would jump much further.
  for (const SoundClip& c : *clips_) {
    EXPECT_LT(LargestStep(c), kFullScale / 4) << c.name;
  }
}

TEST_F(SoundSetTest, EffectsStartAndEndInSilence) {
  const size_t ms = 44;
  for (const SoundClip& c : *clips_) {
    if (c.loop) continue;
    ASSERT_GT(c.samples.size(), 4 * ms) << c.name;
    EXPECT_EQ(c.samples.front(), 0) << c.name;
    EXPECT_EQ(c.samples.back(), 0) << c.name;
    // The first millisecond rises gently and the last one has all but died away.
    EXPECT_LT(Rms(c, 0, ms), Peak(c) * 0.2) << c.name;
    EXPECT_LT(Rms(c, c.samples.size() - ms, ms), Peak(c) * 0.02) << c.name;
  }
}

TEST_F(SoundSetTest, TunesJoinSeamlessly) {
  for (const SoundClip& c : *clips_) {
    if (!c.loop) continue;
    int first = c.samples.front();
    int last = c.samples.back();
    // The loop starts on a rising zero crossing...
    EXPECT_GE(first, 0) << c.name;
    EXPECT_LE(last, 0) << c.name;
    EXPECT_LT(std::abs(first), kFullScale / 100) << c.name;
    EXPECT_LT(std::abs(last), kFullScale / 100) << c.name;
    // ...and the step across the join is as small as steps inside the tune.
    EXPECT_LE(std::abs(first - last), LargestStep(c)) << c.name;
    // The end of the tune carries on into its start: neither is a silence cut short.
    EXPECT_GT(Rms(c, 0, 4410), 50) << c.name;
    EXPECT_GT(Rms(c, c.samples.size() - 4410, 4410), 50) << c.name;
  }
}

TEST_F(SoundSetTest, SameEveryTime) {
  std::vector<SoundClip> again = BuildSoundClips();
  ASSERT_EQ(again.size(), clips_->size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_TRUE(again[i].samples == (*clips_)[i].samples) << again[i].name;
  }
}

}  // namespace
}  // namespace hexfit
