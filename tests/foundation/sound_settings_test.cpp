/*
 * These tests drive the game's sound switches and its speaker through a Context, then check what
 * was stored and what reached the audio device. DataSetting keeps the sound and music switches as
 * one JSON record in the preferences. Speaker turns play calls into requests, which the
 * RecordingAudio installed by the fixture logs as text such as "effect click". Stored preferences
 * have to be in place before the first Instance() call, because the switches are expected to
 * reflect them from then on.
 */
#include <gtest/gtest.h>

#include "foundation/data_setting.h"
#include "foundation/game_save_data.h"
#include "foundation/speaker.h"
#include "layout/sound_library.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"
#include "platform/services/preference_store.h"
#include "tests/support/recording_audio.h"
#include "tests/support/world.h"

namespace hexfit {
namespace {

using testing::RecordingAudio;
using testing::World;

class SoundSettingsTest : public World {
 protected:
  // The clips are loaded here, before a test first asks for the Speaker. The raw pointer is taken
  // before the move, since ownership then passes to the context; audio is valid only while ctx
  // keeps that recorder.
  SoundSettingsTest() {
    LoadSounds(ctx.resources());
    auto owned = std::make_unique<RecordingAudio>();
    audio = owned.get();
    ctx.SetAudio(std::move(owned));
  }
  std::string Stored() { return ctx.preferences().Read("DataSettingSave").value_or("<none>"); }
  RecordingAudio* audio;
};

TEST_F(SoundSettingsTest, SwitchesAreReadOnceAndWrittenAtEveryChange) {
  struct Case {
    std::optional<std::string> stored;
    bool sound, music;
    std::string afterStart;
  };
  const Case cases[] = {
      {std::nullopt, true, true, R"({"sound":true,"music":true})"},  // first start saves at once
      {R"({"sound":false,"music":true})", false, true, R"({"sound":false,"music":true})"},
      {R"({"music":false})", true, false, R"({"music":false})"},  // left as it was, read leniently
      // Unreadable: kept aside, then a fresh record in its place.
      {R"({"sound":"off"})", true, true, R"({"sound":true,"music":true})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<none>"));
    // A fresh Context per row gives each case its own preferences and its own DataSetting, so no
    // switch carries over from the row before.
    Context world;
    LogCapture log;
    if (c.stored) world.preferences().Write("DataSettingSave", *c.stored);
    DataSetting* setting = DataSetting::Instance();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->GetGameSound(), c.sound);
    EXPECT_EQ(setting->GetGameMusic(), c.music);
    EXPECT_EQ(world.preferences().Read("DataSettingSave"), c.afterStart);
    // Only the unreadable row contains "off"; its original text must survive unchanged under the
    // second key.
    if (c.stored && c.stored->find("off") != std::string::npos) {
      EXPECT_EQ(world.preferences().Read("DataSettingSave.damaged"), *c.stored);
    }

    setting->SetGameSound(!c.sound);
    setting->SetGameMusic(!c.music);
    // Both keys are expected even if the stored record lacked one: {"music":false} reads as sound
    // on, music off, and after both flips becomes {"sound":false,"music":true}.
    EXPECT_EQ(world.preferences().Read("DataSettingSave"),
              std::string(R"({"sound":)") + (c.sound ? "false" : "true") + R"(,"music":)" +
                  (c.music ? "false" : "true") + "}");
  }
}

TEST_F(SoundSettingsTest, EffectsFollowTheSoundSwitchAndLeaveTheMusicAlone) {
  Speaker* speaker = Speaker::Instance();
  ASSERT_NE(speaker, nullptr);
  speaker->PlayMusicTitle();
  const std::pair<void (Speaker::*)(), const char*> effects[] = {
      {&Speaker::PlayOnClick, "effect click"},
      {&Speaker::PlayShowDialog, "effect dialog"},
      {&Speaker::PlayBlockUp, "effect block_up"},
      {&Speaker::PlayBlockDown, "effect block_down"},
      {&Speaker::PlayBlockWrong, "effect block_wrong"},
  };
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    DataSetting::Instance()->SetGameSound(soundOn);
    // Clearing after the switch is set drops the title track's start and the previous pass's
    // effects, so the log holds only what this pass plays.
    audio->requests.clear();
    for (const auto& [play, expected] : effects) {
      (speaker->*play)();
      if (soundOn) {
        ASSERT_FALSE(audio->requests.empty());
        EXPECT_EQ(audio->requests.back(), expected);
      }
    }
    if (!soundOn) {
      EXPECT_TRUE(audio->requests.empty()) << "nothing plays, nothing stops";
    }
    ASSERT_NE(audio->music, nullptr);
    EXPECT_EQ(audio->music->name, "music_title") << "the music goes on";
  }
}

TEST_F(SoundSettingsTest, MusicChangesTrackOnlyWhenAskedForAnotherOne) {
  Speaker* speaker = Speaker::Instance();
  ASSERT_NE(speaker, nullptr);
  EXPECT_EQ(audio->music, nullptr) << "no track chosen yet";
  audio->requests.clear();

  speaker->PlayMusicTitle();
  speaker->PlayMusicTitle();
  EXPECT_EQ(audio->requests, (std::vector<std::string>{"music music_title"}))
      << "asked twice, started once";
  EXPECT_TRUE(audio->musicLoops);
  speaker->PlayMusicPlay();
  speaker->PlayMusicPlay();
  EXPECT_EQ(audio->requests.back(), "music music_play");
  EXPECT_TRUE(audio->musicLoops);
  // Four play calls leave two requests, one per change of track.
  EXPECT_EQ(audio->requests.size(), 2u);

  // Music off (options: the setting, then the speaker): a new track is chosen but stays silent
  // until music is switched back on.
  DataSetting::Instance()->SetGameMusic(false);
  speaker->SetGameMusic(false);
  EXPECT_EQ(audio->music, nullptr);
  // music_play was the last track heard, so the title coming back below proves that a choice made
  // in silence replaces it.
  speaker->PlayMusicTitle();
  EXPECT_EQ(audio->music, nullptr);
  DataSetting::Instance()->SetGameMusic(true);
  speaker->SetGameMusic(true);
  ASSERT_NE(audio->music, nullptr);
  EXPECT_EQ(audio->music->name, "music_title");
}

TEST_F(SoundSettingsTest, AStartWithMusicOffPlaysNothingUntilSwitchedOn) {
  ctx.preferences().Write("DataSettingSave", R"({"sound":true,"music":false})");
  Speaker* speaker = Speaker::Instance();
  speaker->PlayMusicPlay();
  EXPECT_EQ(audio->music, nullptr);
  // Only the speaker is told here; that alone must start the track chosen while music was off.
  speaker->SetGameMusic(true);
  ASSERT_NE(audio->music, nullptr);
  EXPECT_EQ(audio->music->name, "music_play");
}

TEST(SpeakerWithoutSoundsTest, MissingClipsAreSaidOnceAndPlayNothing) {
  Context ctx;  // no LoadSounds
  LogCapture log;
  Speaker* speaker = Speaker::Instance();
  ASSERT_NE(speaker, nullptr);
  speaker->PlayMusicTitle();
  speaker->PlayOnClick();
  // Two play calls, one for music and one for an effect, still leave a single log line.
  EXPECT_EQ(log.Count("Speaker: no sound clip named music_title, music_play, click"), 1);
  EXPECT_FALSE(ctx.audio().IsMusicPlaying());
}

}  // namespace
}  // namespace hexfit
