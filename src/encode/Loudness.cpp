#include "encode/Loudness.h"

#include <ebur128.h>

#include <QFileDevice>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

namespace {

constexpr unsigned long kSampleRate = 44100;    // Hz, the CD's
constexpr double kReplayGainReference = -18.0;  // LUFS
constexpr double kR128Reference = -23.0;        // LUFS

// The true peak's oversampling filter reaches this many frames back at most; a window of
// frames is measured after this many frames before it, so that the filter holds the audio.
constexpr int kReach = 16;
// Frames measured at once: a window that cannot hold a higher peak than the one found so far
// is passed over whole.
constexpr size_t kWindow = 64;

ebur128_state* newState(unsigned channels, int mode) {
  ebur128_state* state = ebur128_init(channels, kSampleRate, mode);
  if (!state) throw std::bad_alloc();
  return state;
}

// The most any true-peak point can be, relative to the highest sample of the kReach frames it
// is made from: the largest sum of the magnitudes of one phase's filter taps. libebur128 keeps
// its filter to itself, so it is found by asking it: the filter's span from an impulse, then
// its largest output over every sign pattern of that span (the sum's maximum). Infinite when
// the span is beyond kReach, so that every window is measured.
double truePeakGainBound() {
  ebur128_state* st = newState(1, EBUR128_MODE_TRUE_PEAK);
  const auto feed = [st](const std::vector<float>& x) {
    ebur128_add_frames_float(st, x.data(), x.size());
    double p = 0;
    ebur128_prev_true_peak(st, 0, &p);
    return p;
  };
  const std::vector<float> quiet(kReach, 0.f);
  feed(quiet);
  feed({1.f});
  int span = 1;
  for (int n = 1; n < 2 * kReach; ++n)
    if (feed({0.f}) > 0) span = n + 1;
  double bound = std::numeric_limits<double>::infinity();
  if (span <= kReach) {
    bound = 0;
    for (unsigned pattern = 0; pattern < (1u << span); ++pattern) {
      std::vector<float> x(static_cast<size_t>(span + kReach), 0.f);
      for (int k = 0; k < span; ++k) x[static_cast<size_t>(k)] = (pattern >> k & 1) ? 1.f : -1.f;
      feed(quiet);
      bound = std::max(bound, feed(x));
    }
    bound *= 1.001;  // room for the filter's rounding
  }
  ebur128_destroy(&st);
  return bound;
}

}  // namespace

// One file's measurement. The integrated loudness takes every frame, into libebur128's state
// whose histogram keeps the memory flat however long the file. The true peak, which
// oversamples and costs several times more, is measured only in the windows whose highest
// sample could make a point above the peak found so far; the result is the one measuring every
// frame gives.
struct LoudnessMeter {
  explicit LoudnessMeter(unsigned channelCount)
      : state(newState(channelCount, EBUR128_MODE_I | EBUR128_MODE_HISTOGRAM)),
        peaks(newState(channelCount, EBUR128_MODE_TRUE_PEAK)),
        channels(channelCount),
        recent(static_cast<size_t>(kReach) * channelCount, 0) {}
  ~LoudnessMeter() {
    ebur128_destroy(&state);
    ebur128_destroy(&peaks);
  }
  LoudnessMeter(const LoudnessMeter&) = delete;
  LoudnessMeter& operator=(const LoudnessMeter&) = delete;

  void add(const short* pcm, size_t frames) {
    ebur128_add_frames_short(state, pcm, frames);
    static const double gainBound = truePeakGainBound();
    // The frames before this block's (silence before the first), then the block's.
    const size_t reach = kReach;
    joined.assign(recent.begin(), recent.end());
    joined.insert(joined.end(), pcm, pcm + frames * channels);
    for (size_t start = reach; start < reach + frames; start += kWindow) {
      const size_t end = std::min(start + kWindow, reach + frames);
      int highest = 0;
      for (size_t i = (start - reach) * channels; i < end * channels; ++i)
        highest = std::max(highest, std::abs(int{joined[i]}));
      if (gainBound * highest / 32768.0 <= truePeak) continue;
      // The filter takes in the frames before the window; the window's points are measured
      // with them.
      ebur128_add_frames_short(peaks, &joined[(start - reach) * channels], reach);
      ebur128_add_frames_short(peaks, &joined[start * channels], end - start);
      for (unsigned c = 0; c < channels; ++c) {
        double p = 0;
        if (ebur128_prev_true_peak(peaks, c, &p) == EBUR128_SUCCESS)
          truePeak = std::max(truePeak, p);
      }
    }
    std::copy(joined.end() - static_cast<std::ptrdiff_t>(recent.size()), joined.end(),
              recent.begin());
  }

  double peak() const { return truePeak; }

  ebur128_state* state;  // the integrated loudness's
  ebur128_state* peaks;  // the true peak's, fed the windows measured
  unsigned channels;
  double truePeak = 0;        // the highest of any channel so far, linear
  std::vector<short> recent;  // the last kReach frames added
  std::vector<short> joined;  // recent and the block being added
};

LoudnessBook::LoudnessBook() = default;
LoudnessBook::~LoudnessBook() = default;

void LoudnessBook::put(const QString& partFile, std::unique_ptr<LoudnessMeter> meter) {
  const std::lock_guard lock(mutex_);
  meters_.insert(partFile, std::shared_ptr<LoudnessMeter>(std::move(meter)));
}

std::optional<Loudness> LoudnessBook::track(const QString& partFile) const {
  return album({partFile});
}

std::optional<Loudness> LoudnessBook::album(const QStringList& partFiles) const {
  std::vector<ebur128_state*> states;
  double peak = 0;
  const std::lock_guard lock(mutex_);
  for (const QString& f : partFiles) {
    const auto it = meters_.constFind(f);
    if (it == meters_.constEnd()) continue;
    states.push_back((*it)->state);
    peak = std::max(peak, (*it)->peak());
  }
  double lufs = 0;
  if (states.empty() ||
      ebur128_loudness_global_multiple(states.data(), states.size(), &lufs) != EBUR128_SUCCESS ||
      !std::isfinite(lufs))
    return std::nullopt;
  return Loudness{lufs, peak};
}

namespace {

// Feeds the inner stream and the meter the same blocks; the measurement is kept once the file
// is finished whole.
class MeasuredStream : public EncoderStream {
 public:
  MeasuredStream(std::unique_ptr<EncoderStream> inner, unsigned channels,
                 std::shared_ptr<LoudnessBook> book)
      : inner_(std::move(inner)),
        meter_(std::make_unique<LoudnessMeter>(channels)),
        book_(std::move(book)) {}

  int64_t blockBytes() const override { return inner_->blockBytes(); }

  void feed(const uint8_t* pcm, int64_t bytes, QFileDevice& out) override {
    inner_->feed(pcm, bytes, out);
    // The samples are little-endian, as this machine's own shorts are.
    const auto frames = static_cast<size_t>(bytes / (2 * int64_t(meter_->channels)));
    if (frames > 0) meter_->add(reinterpret_cast<const short*>(pcm), frames);
  }

  void finish(QFileDevice& out) override {
    inner_->finish(out);
    book_->put(out.fileName(), std::move(meter_));
  }

 private:
  std::unique_ptr<EncoderStream> inner_;
  std::unique_ptr<LoudnessMeter> meter_;
  std::shared_ptr<LoudnessBook> book_;
};

}  // namespace

MeasuredFormat::MeasuredFormat(std::shared_ptr<const OutputFormat> inner,
                               std::shared_ptr<LoudnessBook> book)
    : inner_(std::move(inner)), book_(std::move(book)) {}

std::unique_ptr<EncoderStream> MeasuredFormat::open(const PcmFormat& pcm) const {
  return std::make_unique<MeasuredStream>(inner_->open(pcm), pcm.blockAlign == 2 ? 1 : 2, book_);
}

bool MeasuredFormat::sameAs(const OutputFormat& other) const {
  const auto* measured = dynamic_cast<const MeasuredFormat*>(&other);
  return measured && measured->book_ == book_ && inner_->sameAs(*measured->inner_);
}

double replayGain(const Loudness& l) { return kReplayGainReference - l.lufs; }

QString replayGainText(double gain) { return QStringLiteral("%1 dB").arg(gain, 0, 'f', 2); }

QString replayPeakText(double peak) { return QString::number(peak, 'f', 6); }

int r128Gain(const Loudness& l) {
  return std::clamp(static_cast<int>(std::lround((kR128Reference - l.lufs) * 256)), -32768, 32767);
}
