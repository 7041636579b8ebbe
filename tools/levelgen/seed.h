// The seed the shipped level files were generated from. Changing it (or anything the generator
// does) changes every file; the regeneration test then fails until the files are rewritten with
// `levelgen` and committed together with the change.
#pragma once

#include <cstdint>

namespace hexfit::levelgen {

inline constexpr uint64_t kCatalogueSeed = 0x4865786669742031ull;  // "Hexfit 1"

}  // namespace hexfit::levelgen
