/*
 * Loads SDL_mixer at run time and hands out a table of its functions. Mixer triggers Load on its
 * first call and keeps the answer; Load opens the library and fills the table name by name through
 * Resolve. Either the whole table is there or the caller gets null.
 */
#include "platform/sdl/mixer_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/services/log.h"

namespace hexfit {
namespace {

// The library this program was built against (its soname).
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The pointer type comes from the table's field; missing names pile up so that one warning lists
// them together.
template <typename F>
void Resolve(void* library, const char* name, F& out, std::string& missing) {
  out = reinterpret_cast<F>(dlsym(library, name));
  if (!out) missing += std::string(missing.empty() ? "" : ", ") + name;
}

const MixerLibrary* Load() {
  // RTLD_NOW makes an unresolved symbol fail here, not at a later call.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    LogWarning(std::string("audio: cannot load ") + kLibrary + ": " + (why ? why : "unknown"));
    return nullptr;
  }
  static MixerLibrary mix;
  std::string missing;
  Resolve(library, "Mix_OpenAudio", mix.OpenAudio, missing);
  Resolve(library, "Mix_QuerySpec", mix.QuerySpec, missing);
  Resolve(library, "Mix_AllocateChannels", mix.AllocateChannels, missing);
  Resolve(library, "Mix_ReserveChannels", mix.ReserveChannels, missing);
  Resolve(library, "Mix_GroupChannels", mix.GroupChannels, missing);
  Resolve(library, "Mix_HaltChannel", mix.HaltChannel, missing);
  Resolve(library, "Mix_CloseAudio", mix.CloseAudio, missing);
  Resolve(library, "Mix_FreeChunk", mix.FreeChunk, missing);
  Resolve(library, "Mix_QuickLoad_RAW", mix.QuickLoad_RAW, missing);
  Resolve(library, "Mix_PlayChannel", mix.PlayChannel, missing);
  Resolve(library, "Mix_Playing", mix.Playing, missing);
  Resolve(library, "Mix_GroupAvailable", mix.GroupAvailable, missing);
  Resolve(library, "Mix_GroupOldest", mix.GroupOldest, missing);
  Resolve(library, "Mix_Volume", mix.Volume, missing);
  if (!missing.empty()) {
    LogWarning(std::string("audio: ") + kLibrary + " lacks " + missing);
    return nullptr;
  }
  return &mix;
}

}  // namespace

const MixerLibrary* Mixer() {
  // A failed load is remembered too and not tried again.
  static const MixerLibrary* mix = Load();
  return mix;
}

}  // namespace hexfit
