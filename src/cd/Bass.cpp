#include "cd/Bass.h"

#include <map>

#include "audio/AudioOutput.h"
#include "audio/PlayerEngine.h"
#include "cd/CdDrive.h"
#include "cd/Streams.h"

namespace {

// The engines of playing streams by handle; window thread only.
std::map<HSTREAM, std::shared_ptr<PlayerEngine>>& players() {
  static std::map<HSTREAM, std::shared_ptr<PlayerEngine>> p;
  return p;
}

// The engine of a stream made for playing, made on first use; null for a decode stream or
// a dead handle. The engine reads the stream on the output's reader thread.
std::shared_ptr<PlayerEngine> playerOf(DWORD handle) {
  if (auto e = playerEngineOf(handle)) return e;
  auto s = Streams::find(handle);
  if (!s || s->decode) return nullptr;
  auto e = std::make_shared<PlayerEngine>(
      s->length() / 4, [s](uint64_t from, int16_t* out, uint32_t frames) -> int32_t {
        const auto lock = CdDrives::lock();
        s->readPos = from * 4;
        const int32_t got = s->read(reinterpret_cast<uint8_t*>(out), frames * 4);
        return got < 0 ? got : got / 4;
      });
  players().emplace(handle, e);
  AudioOutput::add(e);
  return e;
}

}  // namespace

std::shared_ptr<PlayerEngine> playerEngineOf(DWORD handle) {
  auto it = players().find(handle);
  return it == players().end() ? nullptr : it->second;
}

bool BASS_Init(int /*device*/, DWORD /*freq*/, DWORD /*flags*/, void* /*window*/) {
  return AudioOutput::open();
}

bool BASS_Start() {
  AudioOutput::start();
  return AudioOutput::isOpen();
}

bool BASS_Stop() {
  AudioOutput::stop();
  return AudioOutput::isOpen();
}

void BASS_Free() {
  AudioOutput::close();
  // Playing streams end with the output: none is left to sound again after a new Init.
  for (const auto& [handle, engine] : players()) {
    AudioOutput::remove(engine);
    Streams::remove(handle);
  }
  players().clear();
}

bool BASS_StreamFree(HSTREAM handle) {
  if (auto e = playerEngineOf(handle)) {
    AudioOutput::remove(e);
    players().erase(handle);
  }
  return Streams::remove(handle);
}

QWORD BASS_StreamGetLength(HSTREAM handle) {
  auto s = Streams::find(handle);
  return s ? s->length() : 0;
}

bool BASS_StreamPlay(HSTREAM handle, bool flush, DWORD /*flags*/) {
  auto e = playerOf(handle);
  if (!e || !AudioOutput::isOpen()) return false;
  e->play(flush);
  // The first chunk is read here, so the output does not start out starved.
  e->fill();
  return AudioOutput::wake();
}

DWORD BASS_ChannelIsActive(DWORD handle) {
  auto e = playerEngineOf(handle);
  switch (e ? e->state() : PlayerEngine::State::Stopped) {
    case PlayerEngine::State::Playing:
      return BASS_ACTIVE_PLAYING;
    case PlayerEngine::State::Stalled:
      return BASS_ACTIVE_STALLED;
    case PlayerEngine::State::Paused:
      return BASS_ACTIVE_PAUSED;
    case PlayerEngine::State::Stopped:
      break;
  }
  return BASS_ACTIVE_STOPPED;
}

bool BASS_ChannelPause(DWORD handle) {
  auto e = playerEngineOf(handle);
  return e && e->pause();
}

bool BASS_ChannelResume(DWORD handle) {
  auto e = playerEngineOf(handle);
  return e && e->resume() && AudioOutput::wake();
}

QWORD BASS_ChannelGetPosition(DWORD handle) {
  auto e = playerEngineOf(handle);
  return e ? e->position() * 4 : 0;
}

bool BASS_ChannelSetPosition(DWORD handle, QWORD position) {
  auto e = playerOf(handle);
  if (!e) return false;
  e->seek(position / 4);
  // As when playing starts: the first chunk at the new place is read at once.
  e->fill();
  AudioOutput::wake();
  return true;
}

bool BASS_ChannelSetAttributes(DWORD handle, int freq, int volume, int pan) {
  auto e = playerOf(handle);
  // The program never pans, so only "keep" is taken for the pan.
  if (!e || pan != kKeepPan) return false;
  if ((freq != kKeep && (freq < 1 || freq > 1000000)) ||
      (volume != kKeep && (volume < 0 || volume > 100)))
    return false;
  if (freq != kKeep) e->setRate(freq);
  if (volume != kKeep) e->setVolume(volume);
  return true;
}

int32_t BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length) {
  if (!buffer) return -1;
  if (auto e = playerEngineOf(handle))
    return static_cast<int32_t>(e->recent(static_cast<int16_t*>(buffer), length / 4) * 4);
  auto s = Streams::find(handle);
  if (!s) return -1;
  if (!s->decode) return 0;  // a playing stream not played yet has heard nothing
  int32_t n = 0;
  {
    const auto lock = CdDrives::lock();
    n = s->read(static_cast<uint8_t*>(buffer), length);
  }
  if (n > 0) s->keepPace();
  return n;
}
