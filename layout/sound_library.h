// Puts the synthesized sounds into the resources, once per world.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/services/audio.h"

namespace hexfit {

class Resources;

// The sound set's file in a cache folder.
inline constexpr const char* kSoundCacheFile = "sounds.cache";

// Starts making the clips on a worker thread; LoadSounds waits for them. With a cache folder
// they are read from the file there that the same synthesis code wrote, and synthesized (and the
// file written) only when it is missing, made by other code or damaged. Every world of a run
// shares the clips of the first call.
void PrepareSounds(const std::filesystem::path& cacheFolder = {});
void LoadSounds(Resources& resources);
// Waits for clips PrepareSounds started (at once when it was not called). A run that started
// them must, before it ends, whether it played them or not: the worker uses what the end of
// the program takes down.
void WaitForSounds();
// The clips by name and kind with no sound in them, for a run that plays nothing: nothing is
// synthesized or read, and whatever looks a clip up still finds it.
void LoadSilentSounds(Resources& resources);

// The clips as PrepareSounds finds them, each call anew.
std::vector<SoundClip> ReadOrSynthesizeSounds(const std::filesystem::path& cacheFolder);

}  // namespace hexfit
