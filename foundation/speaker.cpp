/*
 * Plays the game's music and effects through two SoundPlayers on one audio device. Awake builds
 * the players, looks up the clips and applies the music setting; until then both player pointers
 * are null and the play calls do nothing. Tracks go through SwitchMusic and effects through
 * PlayEffect, which read the switches from DataSetting when called.
 */
#include "foundation/speaker.h"

#include <string>

#include "foundation/data_setting.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"

namespace hexfit {

// A copy gets its own players when it wakes; the original's would point into the original.
Speaker::Speaker(const Speaker& other) : Singleton<Speaker>(other) {}

void Speaker::Awake() {
  Context& ctx = context();
  music_.emplace(ctx.audio());
  sound_.emplace(ctx.audio());
  mMusic = &*music_;
  mSound = &*sound_;
  mMusic->loop = true;
  mMusic->enabled = true;
  mSound->enabled = true;

  const Resources& resources = ctx.resources();
  std::string missing;
  // Gathers the names not found, so several gaps give one warning: without "click" and "dialog" it
  // ends in "click, dialog".
  auto clip = [&](const char* name) {
    const SoundClip* found = resources.FindSound(name);
    if (!found) missing += std::string(missing.empty() ? "" : ", ") + name;
    return found;
  };
  mMusicTitle = clip("music_title");
  mMusicPlay = clip("music_play");
  mClick = clip("click");
  mBlockAni = clip("dialog");
  mBlockUp = clip("block_up");
  mBlockDown = clip("block_down");
  mBlockWrong = clip("block_wrong");
  // Not fatal: the game plays on silently where a clip is missing.
  if (!missing.empty()) LogWarning("Speaker: no sound clip named " + missing);

  DataSetting* setting = DataSetting::Instance();
  // No track is chosen yet, so even with music on, Play meets a null clip and starts nothing; the
  // first SwitchMusic does.
  SetGameMusic(setting ? setting->GetGameMusic() : false);
}

void Speaker::SetGameMusic(bool isOn) {
  if (!mMusic) return;
  if (isOn) {
    mMusic->Play();
  } else {
    mMusic->Stop();
  }
}

void Speaker::SwitchMusic(const SoundClip* track) {
  if (!mMusic || mMusic->clip == track) return;
  // Stored even while music is off, so that a later SetGameMusic(true) starts the track last asked
  // for.
  mMusic->clip = track;
  DataSetting* setting = DataSetting::Instance();
  SetGameMusic(setting ? setting->GetGameMusic() : false);
}

void Speaker::PlayMusicTitle() {
  SwitchMusic(mMusicTitle);
}
void Speaker::PlayMusicPlay() {
  SwitchMusic(mMusicPlay);
}

void Speaker::PlayEffect(const SoundClip* effect) {
  if (!mSound) return;
  DataSetting* setting = DataSetting::Instance();
  if (setting && setting->GetGameSound()) mSound->PlayOneShot(effect);
}

void Speaker::PlayOnClick() {
  PlayEffect(mClick);
}
void Speaker::PlayShowDialog() {
  PlayEffect(mBlockAni);
}
void Speaker::PlayBlockUp() {
  PlayEffect(mBlockUp);
}
void Speaker::PlayBlockDown() {
  PlayEffect(mBlockDown);
}
void Speaker::PlayBlockWrong() {
  PlayEffect(mBlockWrong);
}

void PlayClick() {
  if (Speaker* speaker = Speaker::Instance()) speaker->PlayOnClick();
}

}  // namespace hexfit
