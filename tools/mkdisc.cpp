// velkor-mkdisc: writes a disc image (X.cue + X.bin) that Velkor offers as a drive.
//   velkor-mkdisc --demo OUT.cue           the demo disc of synthesised music
//   velkor-mkdisc OUT.cue TRACK...         TRACK is a file of raw 16-bit stereo PCM at
//                                          44100 Hz, or data:FILE for a MODE1/2352 track
// Its messages speak the program's language, as velkor-cli's do.
#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <optional>

#include "base/Translations.h"
#include "cd/DiscImage.h"

namespace {

constexpr int kRate = 44100;

// One synthesised piece: a melody over a bass line, with optional silence around it.
struct Piece {
  double leadSilence;       // seconds
  double music;             // seconds
  double tailSilence;       // seconds
  double level;             // peak amplitude, 0..1 of full scale
  double tempo;             // notes per second
  std::vector<int> melody;  // semitones from A4
};

QByteArray synthesise(const Piece& p) {
  const int lead = static_cast<int>(p.leadSilence * kRate);
  const int music = static_cast<int>(p.music * kRate);
  const int tail = static_cast<int>(p.tailSilence * kRate);
  QByteArray pcm((lead + music + tail) * 4, '\0');
  auto* out = reinterpret_cast<int16_t*>(pcm.data()) + lead * 2;
  const int noteLen = static_cast<int>(kRate / p.tempo);
  for (int i = 0; i < music; ++i) {
    const int note = i / noteLen;
    const double t = static_cast<double>(i % noteLen) / kRate;
    const double f = 440.0 * std::pow(2.0, p.melody[note % p.melody.size()] / 12.0);
    const double bassF = f / 4;
    // A plucked envelope per note, and a fade over the first and last half second.
    const double env = std::exp(-3.0 * t) * (1 - std::exp(-200.0 * t));
    const double fade = std::min({1.0, i / (0.5 * kRate), (music - i) / (0.5 * kRate)});
    const double phase = 2 * M_PI * t;
    const double voice =
        std::sin(phase * f) + 0.3 * std::sin(phase * 2 * f) + 0.15 * std::sin(phase * 3 * f);
    const double bass = 0.6 * std::sin(phase * bassF);
    const double left = (0.7 * voice + 0.3 * bass) * env * fade / 1.45;
    const double right = (0.4 * voice + 0.6 * bass) * env * fade / 1.45;
    out[2 * i] = static_cast<int16_t>(std::lround(left * p.level * 32767));
    out[2 * i + 1] = static_cast<int16_t>(std::lround(right * p.level * 32767));
  }
  return pcm;
}

std::vector<DiscImageTrack> demoDisc() {
  const std::vector<Piece> pieces = {
      {2.0, 28.0, 3.0, 0.85, 4.0, {0, 4, 7, 12, 7, 4, 0, -5}},       // silence on both sides
      {0.0, 24.0, 0.0, 0.98, 6.0, {0, 2, 3, 5, 7, 8, 10, 12}},       // loud, starts at once
      {1.5, 30.0, 0.0, 0.18, 3.0, {-5, 0, 3, 7, 3, 0, -5, -9}},      // quiet
      {0.0, 22.0, 4.0, 0.7, 5.0, {12, 11, 9, 7, 5, 4, 2, 0}},        // closing silence
      {0.5, 35.0, 1.0, 0.6, 2.0, {0, 7, 5, 4, 2, 4, 5, 7, 0, -12}},  // slow
  };
  std::vector<DiscImageTrack> tracks;
  for (const Piece& p : pieces) tracks.push_back({true, synthesise(p)});
  return tracks;
}

QString usageText() {
  return QCoreApplication::translate(
      "mkdisc",
      "использование:\n"
      "  velkor-mkdisc --demo OUT.cue\n"
      "  velkor-mkdisc OUT.cue TRACK...   (TRACK: файл PCM, 16 бит, стерео, 44100 Гц, или "
      "data:ФАЙЛ)\n"
      "  velkor-mkdisc --help | --version");
}

void printErr(const QString& text) {
  std::fprintf(stderr, "velkor-mkdisc: %s\n", text.toLocal8Bit().constData());
}

int usageError(const QString& fault) {
  printErr(fault);
  std::fprintf(stderr, "%s\n", usageText().toLocal8Bit().constData());
  return 2;
}

// The tracks named on the command line; none (and the fault printed) when one cannot be used.
std::optional<std::vector<DiscImageTrack>> readTracks(const QStringList& names) {
  std::vector<DiscImageTrack> tracks;
  for (const QString& a : names) {
    const bool data = a.startsWith(QLatin1String("data:"));
    QFile f(data ? a.mid(5) : a);
    if (!f.open(QIODevice::ReadOnly)) {
      printErr(QCoreApplication::translate("mkdisc", "не читается файл %1").arg(f.fileName()));
      return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    // A raw file cut inside a sample would shift every sample after it on the disc.
    if (!data && bytes.size() % 4 != 0) {
      printErr(QCoreApplication::translate(
                   "mkdisc", "%1: не целое число сэмплов (16 бит, стерео: по 4 байта)")
                   .arg(f.fileName()));
      return std::nullopt;
    }
    tracks.push_back({!data, bytes});
  }
  return tracks;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  installTranslations(app, QStringLiteral("ru"));
  const QStringList args = app.arguments().mid(1);
  if (args.size() == 1 && (args[0] == QLatin1String("-h") || args[0] == QLatin1String("--help"))) {
    std::printf("%s\n", usageText().toLocal8Bit().constData());
    return 0;
  }
  if (args.size() == 1 && args[0] == QLatin1String("--version")) {
    std::printf("velkor-mkdisc %s\n", VELKOR_VERSION);
    return 0;
  }
  std::vector<DiscImageTrack> tracks;
  QString cue;
  if (args.size() == 2 && args[0] == QLatin1String("--demo")) {
    cue = args[1];
    tracks = demoDisc();
  } else if (args.size() >= 2 && !args[0].startsWith(u'-')) {
    cue = args[0];
    const auto read = readTracks(args.mid(1));
    if (!read) return 1;
    tracks = *read;
  } else {
    return usageError(
        args.isEmpty()
            ? QCoreApplication::translate("mkdisc", "нет параметров")
            : QCoreApplication::translate("mkdisc", "неверные параметры: %1").arg(args.join(u' ')));
  }
  QString error;
  if (!writeDiscImage(cue, tracks, &error)) {
    printErr(error);
    return 1;
  }
  return 0;
}
