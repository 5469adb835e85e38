#include "encode/Loudness.h"

#include <ebur128.h>

#include <QFileDevice>
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr unsigned long kSampleRate = 44100;    // Hz, the CD's
constexpr double kReplayGainReference = -18.0;  // LUFS
constexpr double kR128Reference = -23.0;        // LUFS

}  // namespace

// One file's measurement: libebur128's state with what integrated loudness and true peak
// need; its histogram keeps the memory flat however long the file.
struct LoudnessMeter {
  explicit LoudnessMeter(unsigned channelCount)
      : state(ebur128_init(channelCount, kSampleRate,
                           EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_HISTOGRAM)),
        channels(channelCount) {
    if (!state) throw std::bad_alloc();
  }
  ~LoudnessMeter() { ebur128_destroy(&state); }
  LoudnessMeter(const LoudnessMeter&) = delete;
  LoudnessMeter& operator=(const LoudnessMeter&) = delete;

  double peak() {
    double highest = 0;
    for (unsigned c = 0; c < channels; ++c) {
      double p = 0;
      if (ebur128_true_peak(state, c, &p) == EBUR128_SUCCESS) highest = std::max(highest, p);
    }
    return highest;
  }

  ebur128_state* state;
  unsigned channels;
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
    if (frames > 0)
      ebur128_add_frames_short(meter_->state, reinterpret_cast<const short*>(pcm), frames);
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
