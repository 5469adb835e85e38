#include "audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/PlayerEngine.h"

namespace AudioOutput {
namespace {

struct Output {
  std::mutex mutex;  // guards engines; held by the audio thread while it mixes
  std::vector<std::shared_ptr<PlayerEngine>> engines;
  std::vector<int16_t> mix;  // the audio thread's scratch
  bool enabled = false;      // open() found an output; the device opens when one plays
  bool held = false;         // stop() holds the output until start()
  SDL_AudioDeviceID device = 0;

  std::thread reader;
  std::mutex wakeMutex;  // guards quit and woken
  std::condition_variable wake;
  bool quit = false;
  bool woken = false;

  ~Output() { closeDevice(); }

  // The device and the reader thread end; the audio subsystem is let go of, so an idle
  // program keeps no sound thread.
  void closeDevice() {
    if (!device) return;
    SDL_CloseAudioDevice(device);  // returns once the audio thread has stopped
    device = 0;
    {
      std::lock_guard lock(wakeMutex);
      quit = true;
    }
    wake.notify_one();
    reader.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

Output& output() {
  static Output o;
  return o;
}

// SDL's audio thread: the sum of every engine's output, clipped to 16 bits.
void mixInto(void* /*user*/, Uint8* stream, int bytes) {
  Output& o = output();
  auto* out = reinterpret_cast<int16_t*>(stream);
  const uint32_t frames = static_cast<uint32_t>(bytes) / 4;
  std::memset(stream, 0, static_cast<size_t>(bytes));
  std::lock_guard lock(o.mutex);
  if (o.mix.size() < frames * 2) o.mix.resize(frames * 2);
  for (const auto& e : o.engines) {
    e->render(o.mix.data(), frames);
    for (uint32_t i = 0; i < frames * 2; ++i)
      out[i] = static_cast<int16_t>(std::clamp(out[i] + o.mix[i], -32768, 32767));
  }
}

// The reader thread: fills every engine's read-ahead. While one plays it naps between fills
// (the audio thread empties the read-ahead meanwhile); with none playing it sleeps until woken.
void readAhead() {
  Output& o = output();
  for (;;) {
    std::vector<std::shared_ptr<PlayerEngine>> engines;
    {
      std::lock_guard lock(o.mutex);
      engines = o.engines;
    }
    bool busy = false;
    bool playing = false;
    for (const auto& e : engines) {
      busy = e->fill() || busy;
      const PlayerEngine::State state = e->state();
      playing =
          playing || state == PlayerEngine::State::Playing || state == PlayerEngine::State::Stalled;
    }
    engines.clear();
    std::unique_lock lock(o.wakeMutex);
    const auto woken = [&o] { return o.quit || o.woken; };
    if (!busy && playing)
      o.wake.wait_for(lock, std::chrono::milliseconds(20), woken);
    else if (!busy)
      o.wake.wait(lock, woken);
    o.woken = false;
    if (o.quit) return;
  }
}

SDL_AudioDeviceID openSdlDevice() {
  SDL_AudioSpec want{};
  want.freq = PlayerEngine::kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms a buffer
  want.callback = mixInto;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device takes.
  return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

// Opens the device, with the silent dummy output when no real one opens, and starts the
// reader; false when not even the dummy opens.
bool openDevice(Output& o) {
  // SDL would otherwise take SIGINT and SIGTERM for its own event queue, which nobody reads:
  // the program's own handling of them must stay in force.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) o.device = openSdlDevice();
  if (!o.device) {
    // No sound device (a server, CI): the dummy output plays silently in real time.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) o.device = openSdlDevice();
  }
  if (!o.device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  {
    std::lock_guard lock(o.wakeMutex);
    o.quit = false;
  }
  o.reader = std::thread(readAhead);
  SDL_PauseAudioDevice(o.device, o.held ? 1 : 0);
  return true;
}

}  // namespace

bool open() {
  Output& o = output();
  if (o.enabled) return true;
  // Tried once, so that a program without any output learns it at start-up; the device is
  // opened again when something plays.
  o.enabled = openDevice(o);
  o.closeDevice();
  return o.enabled;
}

bool isOpen() { return output().enabled; }

bool deviceIsOpen() { return output().device != 0; }

void start() {
  Output& o = output();
  o.held = false;
  if (o.device) SDL_PauseAudioDevice(o.device, 0);
}

void stop() {
  Output& o = output();
  o.held = true;
  if (o.device) SDL_PauseAudioDevice(o.device, 1);
}

void close() {
  Output& o = output();
  o.closeDevice();
  o.enabled = false;
}

void add(std::shared_ptr<PlayerEngine> engine) {
  Output& o = output();
  std::lock_guard lock(o.mutex);
  if (std::find(o.engines.begin(), o.engines.end(), engine) == o.engines.end())
    o.engines.push_back(std::move(engine));
}

void remove(const std::shared_ptr<PlayerEngine>& engine) {
  Output& o = output();
  bool none = false;
  {
    std::lock_guard lock(o.mutex);
    o.engines.erase(std::remove(o.engines.begin(), o.engines.end(), engine), o.engines.end());
    none = o.engines.empty();
  }
  // Nothing left to play: the device closes until something plays again.
  if (none) o.closeDevice();
}

bool wake() {
  Output& o = output();
  if (!o.enabled) return false;
  if (!o.device && !openDevice(o)) return false;
  {
    std::lock_guard lock(o.wakeMutex);
    o.woken = true;
  }
  o.wake.notify_one();
  return true;
}

}  // namespace AudioOutput
