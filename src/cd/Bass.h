#pragma once

// The audio library the program plays and decodes through: output start and stop, streams
// and channels. Our own layer over libcdio and SDL2; the names are the ones the program
// calls. Handles are 32 bits, 0 meaning none; a freed or unknown handle answers "none".

#include <cstdint>

using DWORD = uint32_t;
using QWORD = uint64_t;
using HSTREAM = uint32_t;

// BASS_ChannelIsActive
inline constexpr DWORD BASS_ACTIVE_STOPPED = 0;
inline constexpr DWORD BASS_ACTIVE_PLAYING = 1;
inline constexpr DWORD BASS_ACTIVE_STALLED = 2;
inline constexpr DWORD BASS_ACTIVE_PAUSED = 3;

// Opens the default sound output (device -1), 44100 Hz stereo, and starts it. With no sound
// device the silent dummy output is used, so playing still runs in real time. False when no
// output at all. Stop holds the output, Start lets it go on, Free closes it.
bool BASS_Init(int device, DWORD freq, DWORD flags, void* window);
bool BASS_Start();
bool BASS_Stop();
void BASS_Free();

// Streams and channels.
bool BASS_StreamFree(HSTREAM handle);
QWORD BASS_StreamGetLength(HSTREAM handle);  // bytes; 0 for no stream
// Plays a stream made for playing: from the start when flush, else where it stands. False
// for a decode stream, a dead handle or when the output is not open.
bool BASS_StreamPlay(HSTREAM handle, bool flush, DWORD flags);
DWORD BASS_ChannelIsActive(DWORD handle);
bool BASS_ChannelPause(DWORD handle);
bool BASS_ChannelResume(DWORD handle);
QWORD BASS_ChannelGetPosition(DWORD handle);  // byte position now heard
bool BASS_ChannelSetPosition(DWORD handle, QWORD position);
// freq 44100 or 100000 (played faster by resampling), 1..1000000, -1 keeps it; volume
// 0..100, -1 keeps it; pan must be -101 (kept): the program never pans.
bool BASS_ChannelSetAttributes(DWORD handle, int freq, int volume, int pan);
// The values of BASS_ChannelSetAttributes that keep the rate or volume, and the pan, as they are.
inline constexpr int kKeep = -1;
inline constexpr int kKeepPan = -101;
// Decode stream: the next bytes, consumed; the count, 0 at the end, -1 on a read error.
// Playing stream: the samples now heard, playback undisturbed.
int32_t BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length);
