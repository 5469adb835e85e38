#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>

#include "encode/OutputFormat.h"

// The loudness of audio after EBU R128 (ITU-R BS.1770).
struct Loudness {
  double lufs = 0;      // integrated loudness, LUFS
  double truePeak = 0;  // the highest true peak of any channel, linear (1 = full scale)
};

struct LoudnessMeter;

// What the encoder workers measured of the files they encoded, by the part file each went
// into. Shared by the formats of a run; safe to use from several threads at once.
class LoudnessBook {
 public:
  LoudnessBook();
  ~LoudnessBook();
  LoudnessBook(const LoudnessBook&) = delete;
  LoudnessBook& operator=(const LoudnessBook&) = delete;

  // Keeps the measurement of a file finished whole (a file encoded again replaces it).
  void put(const QString& partFile, std::unique_ptr<LoudnessMeter> meter);
  // The file's loudness; none when it was not measured or holds only silence (its loudness
  // is then no number).
  std::optional<Loudness> track(const QString& partFile) const;
  // The loudness of the files together (those of them that were measured) as one programme,
  // and the highest true peak among them; none when none of them was measured or all are
  // silence.
  std::optional<Loudness> album(const QStringList& partFiles) const;

 private:
  mutable std::mutex mutex_;
  QHash<QString, std::shared_ptr<LoudnessMeter>> meters_;
};

// An output format whose streams also measure, beside encoding, the audio they are fed (16-bit
// samples at 44.1 kHz, mono when the input's frames are 2 bytes), into book, by the part file
// they write.
class MeasuredFormat : public OutputFormat {
 public:
  MeasuredFormat(std::shared_ptr<const OutputFormat> inner, std::shared_ptr<LoudnessBook> book);

  QString extension() const override { return inner_->extension(); }
  TagKind tagKind() const override { return inner_->tagKind(); }
  std::unique_ptr<EncoderStream> open(const PcmFormat& pcm) const override;
  bool sameAs(const OutputFormat& other) const override;
  bool writeComments(const QString& path, const QStringList& comments,
                     int outputGain = 0) const override {
    return inner_->writeComments(path, comments, outputGain);
  }
  bool readComments(const QString& path, QStringList& comments, int& outputGain) const override {
    return inner_->readComments(path, comments, outputGain);
  }
  bool writesHeaderGain() const override { return inner_->writesHeaderGain(); }

 private:
  std::shared_ptr<const OutputFormat> inner_;
  std::shared_ptr<LoudnessBook> book_;
};

// ReplayGain 2.0: the gain that brings loudness to -18 LUFS, in dB.
double replayGain(const Loudness& loudness);
// "-7.03 dB" and "0.988547", as taggers write them.
QString replayGainText(double gain);
QString replayPeakText(double peak);
// An Opus gain to -23 LUFS (EBU R128's reference) in Q7.8 (dB × 256), brought into the
// 16 bits the format holds.
int r128Gain(const Loudness& loudness);
