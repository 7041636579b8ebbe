// Smoke test of the SDL_mixer player on SDL's dummy driver (no sound card needed).
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "layout/sounds/sound_set.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  // Must run before Open, since SDL reads this variable when audio starts. The 1 overwrites what
  // is there, which also undoes the unknown driver set by the last test if the tests share a
  // process.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioTest, PlaysMusicAndEffectsOnTheDummyDevice) {
  std::vector<SoundClip> clips = BuildSoundClips();
  std::unique_ptr<AudioDevice> audio = SdlAudio::Open();
  ASSERT_NE(audio, nullptr);
  auto& sdl = static_cast<SdlAudio&>(*audio);

  audio->PlayMusic(&clips[0], true);
  EXPECT_TRUE(audio->IsMusicPlaying());
  for (size_t i = 2; i < clips.size(); ++i) audio->PlayOneShot(clips[i], 0.8f);
  // More effects than channels: the oldest are cut short, nothing fails.
  for (int i = 0; i < 40; ++i) audio->PlayOneShot(clips[2], 0.5f);
  EXPECT_TRUE(audio->IsMusicPlaying()) << "effects must never take the music's channel";
  // Clip 1 has not been played yet, and the 40 repeats of clip 2 add nothing. Clip 1 joins the
  // cache when the music switches below, which makes the count clips.size().
  EXPECT_EQ(sdl.CachedClipCount(), clips.size() - 1) << "each clip converted once";

  audio->PlayMusic(&clips[1], true);  // switching tracks
  audio->PlayMusic(&clips[0], true);
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_EQ(sdl.CachedClipCount(), clips.size());
  audio->PlayMusic(nullptr, true);
  EXPECT_FALSE(audio->IsMusicPlaying());
  audio->PlayMusic(&clips[1], false);
  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(SdlAudioTest, ShortMusicWithoutLoopEnds) {
  std::vector<SoundClip> clips = BuildSoundClips();
  auto audio = SdlAudio::Open();
  ASSERT_NE(audio, nullptr);
  audio->PlayMusic(&clips[2], false);  // the click, 60 ms
  // Waits at most 200 times 10 ms, 2 s in all, and leaves as soon as the music stops.
  for (int i = 0; i < 200 && audio->IsMusicPlaying(); ++i) SDL_Delay(10);
  EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(SdlAudioTest, BadClipsAreRefusedWithALogLine) {
  auto audio = SdlAudio::Open();
  ASSERT_NE(audio, nullptr);
  LogCapture log;
  SoundClip empty;
  empty.name = "empty";
  // These three break one rule each: 3 samples do not fill whole frames of 2 channels, 7 samples
  // do fill one frame of 7 channels but that channel count is refused, and norate has a rate of 0.
  SoundClip odd{"odd", 44100, 2, {1, 2, 3}};
  SoundClip weird{"weird", 44100, 7, {1, 2, 3, 4, 5, 6, 7}};
  SoundClip noRate{"norate", 0, 1, {1, 2}};
  for (const SoundClip* c : {&empty, &odd, &weird, &noRate}) {
    audio->PlayOneShot(*c, 1.0f);
    audio->PlayMusic(c, true);
    EXPECT_FALSE(audio->IsMusicPlaying()) << c->name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c->name)) << c->name;
  }
  SoundClip ok{"ok", 22050, 1, std::vector<int16_t>(2205, 100)};
  audio->PlayOneShot(ok, std::nanf(""));  // a NaN volume is silence, not a crash
  audio->PlayOneShot(ok, -3.0f);
  audio->PlayOneShot(ok, 40.0f);
}

TEST_F(SdlAudioTest, AClipReplacedAtTheSameAddressIsConvertedAfresh) {
  auto audio = SdlAudio::Open();
  ASSERT_NE(audio, nullptr);
  auto& sdl = static_cast<SdlAudio&>(*audio);
  SoundClip clip{"a", 44100, 1, std::vector<int16_t>(4410, 1000)};
  audio->PlayMusic(&clip, true);
  // The clip's address alone cannot tell that its sound is new. The count of 1 below means that
  // the new conversion has to take the old one's place, not join it.
  clip.samples.assign(8820, -1000);  // new buffer, same clip object
  audio->PlayMusic(&clip, true);
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_EQ(sdl.CachedClipCount(), 1u);
}

TEST_F(SdlAudioTest, OnlyOneDeviceAtATime) {
  auto first = SdlAudio::Open();
  ASSERT_NE(first, nullptr);
  LogCapture log;
  EXPECT_EQ(SdlAudio::Open(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "already open"));
  // Destroying the device is what releases the mixer; the Open below would otherwise be refused
  // like the one above.
  first.reset();
  EXPECT_NE(SdlAudio::Open(), nullptr) << "closing frees the mixer for the next one";
}

TEST_F(SdlAudioTest, NoDeviceGivesNullAndAWarning) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  EXPECT_EQ(SdlAudio::Open(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "audio"));
}

}  // namespace
}  // namespace hexfit
