#include "cd/Bass.h"

#include <SDL.h>

#include "cd/Streams.h"

namespace {
bool audioOpen = false;
}

bool BASS_Init(int /*device*/, DWORD /*freq*/, DWORD /*flags*/, void* /*window*/) {
  if (audioOpen) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    // No sound device (a server, CI): SDL's dummy output plays silently in real time.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  }
  audioOpen = true;
  return true;
}

bool BASS_Start() { return audioOpen; }

bool BASS_Stop() { return audioOpen; }

void BASS_Free() {
  if (!audioOpen) return;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen = false;
}

bool BASS_StreamFree(HSTREAM handle) { return Streams::Remove(handle); }

QWORD BASS_StreamGetLength(HSTREAM handle) {
  auto s = Streams::Find(handle);
  return s ? s->length() : 0;
}

int32_t BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length) {
  auto s = Streams::Find(handle);
  if (!s || !buffer || !s->decode) return -1;
  return s->read(static_cast<uint8_t*>(buffer), length);
}

// Playing streams come with the player engine; until then no stream plays.
bool BASS_StreamPlay(HSTREAM, bool, DWORD) { return false; }
DWORD BASS_ChannelIsActive(DWORD) { return BASS_ACTIVE_STOPPED; }
bool BASS_ChannelPause(DWORD) { return false; }
bool BASS_ChannelResume(DWORD) { return false; }
QWORD BASS_ChannelGetPosition(DWORD) { return 0; }
bool BASS_ChannelSetPosition(DWORD, QWORD) { return false; }
bool BASS_ChannelSetAttributes(DWORD, int, int, int) { return false; }
