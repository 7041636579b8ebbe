// SDL_mixer, loaded when a window first opens its sound rather than when the program starts:
// it and the decoders it pulls in take as long to load as the rest of a headless start-up,
// which never plays a sound.
#pragma once

#include <SDL_mixer.h>

namespace hexfit {

struct MixerLibrary {
  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
  int (*QuerySpec)(int* frequency, Uint16* format, int* channels);
  int (*AllocateChannels)(int count);
  int (*ReserveChannels)(int count);
  int (*GroupChannels)(int from, int to, int tag);
  int (*HaltChannel)(int channel);
  void (*CloseAudio)();
  void (*FreeChunk)(Mix_Chunk* chunk);
  Mix_Chunk* (*QuickLoad_RAW)(Uint8* mem, Uint32 len);
  int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
  int (*Playing)(int channel);
  int (*GroupAvailable)(int tag);
  int (*GroupOldest)(int tag);
  int (*Volume)(int channel, int volume);
};

// The library, loaded once; nullptr (with a warning, once) when it cannot be.
const MixerLibrary* Mixer();

}  // namespace hexfit
