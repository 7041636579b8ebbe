#include "layout/sound_library.h"

#include <future>

#include "layout/sounds/clip_pack.h"
#include "layout/sounds/sound_set.h"
#include "platform/engine/resources.h"
#include "platform/services/cache_file.h"
#include "platform/services/log.h"

// A hash of the synthesis code, from the build: clips another version made are never read.
#ifndef HEXFIT_SOUND_CODE_VERSION
#error "HEXFIT_SOUND_CODE_VERSION comes from the build (CMakeLists.txt)"
#endif

namespace hexfit {
namespace {

// Made once per run on a worker thread, so it overlaps the rest of the start-up; every world of
// a test run shares the same clips.
bool gPrepared = false;

std::shared_future<std::vector<SoundClip>>& Clips(const std::filesystem::path& cacheFolder = {}) {
  gPrepared = true;
  static std::shared_future<std::vector<SoundClip>> clips =
      std::async(std::launch::async, [cacheFolder] {
        return ReadOrSynthesizeSounds(cacheFolder);
      }).share();
  return clips;
}

}  // namespace

std::vector<SoundClip> ReadOrSynthesizeSounds(const std::filesystem::path& cacheFolder) {
  if (cacheFolder.empty()) return BuildSoundClips();
  const std::filesystem::path file = cacheFolder / kSoundCacheFile;
  if (std::optional<std::vector<uint8_t>> bytes = ReadCacheFile(file, HEXFIT_SOUND_CODE_VERSION)) {
    if (std::optional<std::vector<SoundClip>> clips = UnpackSoundClips(*bytes)) {
      return std::move(*clips);
    }
    LogWarning("cache " + file.string() + " does not hold the sounds: synthesized anew");
  }
  std::vector<SoundClip> clips = BuildSoundClips();
  WriteCacheFile(file, HEXFIT_SOUND_CODE_VERSION, PackSoundClips(clips, kCacheFileExtraBytes));
  return clips;
}

void PrepareSounds(const std::filesystem::path& cacheFolder) {
  Clips(cacheFolder);
}

void LoadSounds(Resources& resources) {
  if (!resources.sounds().empty()) return;
  for (const SoundClip& c : Clips().get()) resources.AddSound(c);
}

void WaitForSounds() {
  if (gPrepared) Clips().wait();
}

void LoadSilentSounds(Resources& resources) {
  if (!resources.sounds().empty()) return;
  for (SoundClip& c : SilentSoundClips()) resources.AddSound(std::move(c));
}

}  // namespace hexfit
