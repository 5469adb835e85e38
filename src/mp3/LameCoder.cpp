/*
 * Holds the MP3 encoder's settings, derives output names from the input list and supplies the
 * output format built from those settings.
 */
#include "mp3/LameCoder.h"

#include <cstring>

namespace {

QString withExtension(const QString& path, const QString& ext) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  // A dot counts only after the last slash: "a.b/track" becomes "a.b/track.mp3", while
  // "a.b/track.wav" loses ".wav".
  return (dot > slash ? path.left(dot) : path) + ext;
}

}  // namespace

TLameVersion::TLameVersion() { beVersion(&version_); }

void TLameVersion::Assign(const TLameVersion& source) {
  std::memcpy(&version_, &source.version_, 4);
}

TLameCoder::TLameCoder(QObject* parent) : FileEncoder(parent) {}

void TLameCoder::SetEnableVBR(bool value) {
  s_.enableVBR = value;
  s_.writeVBRHeader = value;
}

void TLameCoder::SetInputFiles(const QStringList& files) {
  InputFiles() = files;
  OutputFiles().clear();
  // A later SetDefaultExt leaves these names unchanged.
  for (const QString& f : files) OutputFiles() << withExtension(f, defaultExt_);
}

void TLameCoder::Assign(const TLameCoder& source) {
  s_ = source.s_;
  SetThreads(source.Threads());
}

std::shared_ptr<const OutputFormat> TLameCoder::format() const {
  return std::make_shared<Mp3Format>(s_);
}
