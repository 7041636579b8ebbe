/*
 * Drives the audio device for one player, with playing_ recording whether this player started the
 * music.
 */
#include "foundation/sound_player.h"

namespace hexfit {

void SoundPlayer::Play() {
  if (!enabled) return;
  if (!clip) {
    Stop();
    return;
  }
  device_->PlayMusic(clip, loop);
  playing_ = true;
}

void SoundPlayer::Stop() {
  // Without the flag, a player that started nothing would silence another player's track.
  if (playing_) device_->StopMusic();
  playing_ = false;
}

bool SoundPlayer::isPlaying() const {
  return playing_ && device_->IsMusicPlaying();
}

void SoundPlayer::PlayOneShot(const SoundClip* effect) {
  if (enabled && effect) device_->PlayOneShot(*effect, volume);
}

}  // namespace hexfit
