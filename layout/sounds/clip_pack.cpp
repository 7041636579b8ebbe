/*
 * Turns clips into one block of bytes and back: a count, then for each clip its name, numbers,
 * loop flag and samples. Both functions must keep the same field order and widths. Reading checks
 * the counts against the bytes left before it allocates, and gives nothing if a check fails.
 */
#include "layout/sounds/clip_pack.h"

#include "platform/services/byte_pack.h"

namespace hexfit {
namespace {

constexpr size_t kMaxName = 256;

}  // namespace

std::vector<uint8_t> PackSoundClips(const std::vector<SoundClip>& clips, size_t extra) {
  size_t size = sizeof(uint32_t) + extra;
  // The 64 leaves ample room for the 17 bytes of fixed fields and the name's length.
  for (const SoundClip& c : clips) size += 64 + c.name.size() + c.samples.size() * 2;
  BytePacker out(size);
  out.Put(static_cast<uint32_t>(clips.size()));
  for (const SoundClip& c : clips) {
    out.PutText(c.name);
    out.Put(static_cast<int32_t>(c.sampleRate));
    out.Put(static_cast<int32_t>(c.channels));
    out.Put(static_cast<uint8_t>(c.loop ? 1 : 0));
    out.Put(static_cast<uint64_t>(c.samples.size()));
    out.PutBytes(c.samples.data(), c.samples.size() * sizeof(int16_t));
  }
  return out.Take();
}

std::optional<std::vector<SoundClip>> UnpackSoundClips(std::span<const uint8_t> bytes) {
  ByteUnpacker in(bytes);
  const uint32_t count = in.Get<uint32_t>();
  // Every clip takes at least its name's length, its numbers and its flag.
  if (!in.ok() || count > in.Left() / 21) return std::nullopt;
  // The bound above keeps a damaged count from sizing a huge vector: 210 bytes left admit at most
  // 10 clips.
  std::vector<SoundClip> clips(count);
  for (SoundClip& c : clips) {
    c.name = in.GetText(kMaxName);
    c.sampleRate = in.Get<int32_t>();
    c.channels = in.Get<int32_t>();
    const uint8_t loop = in.Get<uint8_t>();
    const uint64_t samples = in.Get<uint64_t>();
    if (!in.ok() || c.sampleRate <= 0 || (c.channels != 1 && c.channels != 2) || loop > 1 ||
        samples > in.Left() / sizeof(int16_t)) {
      return std::nullopt;
    }
    c.loop = loop == 1;
    c.samples.resize(static_cast<size_t>(samples));
    in.GetBytes(c.samples.data(), c.samples.size() * sizeof(int16_t));
  }
  // Leftover bytes also mean a damaged pack.
  if (!in.done()) return std::nullopt;
  return clips;
}

}  // namespace hexfit
