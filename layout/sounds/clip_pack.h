// The sound clips as bytes, for the cache file that spares synthesizing them at every start.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/services/audio.h"

namespace hexfit {

// `extra` bytes of room are left at the end, for the caller to append to without a copy.
std::vector<uint8_t> PackSoundClips(const std::vector<SoundClip>& clips, size_t extra = 0);
// Nothing when the bytes are not a whole pack.
std::optional<std::vector<SoundClip>> UnpackSoundClips(std::span<const uint8_t> bytes);

}  // namespace hexfit
