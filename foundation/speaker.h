// The game's music and sound effects. Effects play only while the sound switch is on; the music
// player keeps its track across screens and restarts it only when the track changes.
#pragma once

#include <optional>

#include "foundation/singleton.h"
#include "foundation/sound_player.h"

namespace hexfit {

class Speaker : public Singleton<Speaker> {
  HEXFIT_COMPONENT(Speaker)
 public:
  Speaker() = default;
  Speaker(const Speaker& other);

  // Bound in Awake: the world's audio device, and the clips of its resources by name.
  SoundPlayer* mMusic = nullptr;
  SoundPlayer* mSound = nullptr;
  const SoundClip* mMusicTitle = nullptr;
  const SoundClip* mMusicPlay = nullptr;
  const SoundClip* mClick = nullptr;
  const SoundClip* mBlockAni = nullptr;
  const SoundClip* mBlockUp = nullptr;
  const SoundClip* mBlockDown = nullptr;
  const SoundClip* mBlockWrong = nullptr;

  // Starts the music player when `isOn` (from the beginning of its track), else stops it.
  void SetGameMusic(bool isOn);
  void PlayMusicTitle();
  void PlayMusicPlay();

  void PlayOnClick();
  void PlayShowDialog();
  void PlayBlockUp();
  void PlayBlockDown();
  void PlayBlockWrong();

  void Awake() override;

 private:
  void SwitchMusic(const SoundClip* track);
  void PlayEffect(const SoundClip* effect);

  std::optional<SoundPlayer> music_;
  std::optional<SoundPlayer> sound_;
};

// The click that begins a button's action (the speaker's PlayOnClick, when there is a speaker).
void PlayClick();

}  // namespace hexfit
