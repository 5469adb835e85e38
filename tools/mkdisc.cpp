// velkor-mkdisc: writes a disc image (X.cue + X.bin) that Velkor offers as a drive.
//   velkor-mkdisc [--shift N] --demo OUT.cue   the demo disc of synthesised music
//   velkor-mkdisc [--catalog CODE] [--shift N] OUT.cue [TRACK OPTIONS] TRACK...
//        --shift N: the disc's audio as a drive with read offset N samples reads it
//        TRACK is a file of raw 16-bit stereo PCM at 44100 Hz, or data:FILE for a MODE1/2352
//        track; the options before a track are its own: --isrc CODE, --pre (pre-emphasis),
//        --dcp (digital copy permitted), --pregap FILE (PCM of its index 0; of track 1, the
//        disc's hidden first track)
// Its messages speak the program's language, as velkor-cli's do.
#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/Translations.h"
#include "cd/DiscDetails.h"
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
      "  velkor-mkdisc [--shift N] --demo OUT.cue\n"
      "  velkor-mkdisc [--catalog КОД] [--shift N] OUT.cue [ПАРАМЕТРЫ ДОРОЖКИ] TRACK...\n"
      "    --shift N: звук диска сдвинут на N сэмплов, как его читает привод со смещением N\n"
      "    TRACK: файл PCM, 16 бит, стерео, 44100 Гц, или data:ФАЙЛ\n"
      "    параметры дорожки (перед ней): --isrc КОД, --pre (предыскажения), --dcp (копирование "
      "разрешено), --pregap ФАЙЛ (PCM паузы перед дорожкой; перед первой — скрытая дорожка)\n"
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

// The bytes of a file of PCM (or of any data); none (and the fault printed) when it cannot be
// read or, PCM, is cut inside a sample.
std::optional<QByteArray> readTrackFile(const QString& name, bool data) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) {
    printErr(QCoreApplication::translate("mkdisc", "не читается файл %1").arg(f.fileName()));
    return std::nullopt;
  }
  const QByteArray bytes = f.readAll();
  // A raw file cut inside a sample would shift every sample after it on the disc.
  if (!data && bytes.size() % 4 != 0) {
    printErr(QCoreApplication::translate("mkdisc",
                                         "%1: не целое число сэмплов (16 бит, стерео: по 4 байта)")
                 .arg(f.fileName()));
    return std::nullopt;
  }
  return bytes;
}

// Reads the tracks named on the command line, each after its own options, into tracks: 0, or
// the exit code with the fault printed when one cannot be used.
int readTracks(const QStringList& args, std::vector<DiscImageTrack>& tracks) {
  DiscImageTrack next;
  bool hasOptions = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool takesValue = a == QLatin1String("--isrc") || a == QLatin1String("--pregap");
    if (takesValue && i + 1 >= args.size()) {
      return usageError(QCoreApplication::translate("mkdisc", "нет значения у %1").arg(a));
    }
    if (a == QLatin1String("--isrc")) {
      next.isrc = args[++i];
      if (!validIsrc(next.isrc)) {
        printErr(QCoreApplication::translate("mkdisc", "неверный код ISRC: %1").arg(next.isrc));
        return 1;
      }
    } else if (a == QLatin1String("--pregap")) {
      const auto pregap = readTrackFile(args[++i], false);
      if (!pregap) return 1;
      next.pregap = *pregap;
    } else if (a == QLatin1String("--pre")) {
      next.preEmphasis = true;
    } else if (a == QLatin1String("--dcp")) {
      next.copyPermitted = true;
    } else if (a.startsWith(u'-')) {
      return usageError(QCoreApplication::translate("mkdisc", "неверные параметры: %1").arg(a));
    } else {
      const bool data = a.startsWith(QLatin1String("data:"));
      const auto bytes = readTrackFile(data ? a.mid(5) : a, data);
      if (!bytes) return 1;
      next.audio = !data;
      next.bytes = *bytes;
      tracks.push_back(std::exchange(next, DiscImageTrack{}));
      hasOptions = false;
      continue;
    }
    hasOptions = true;
  }
  if (hasOptions || tracks.empty())
    return usageError(QCoreApplication::translate("mkdisc", "за параметрами дорожки нет её файла"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  installTranslations(app, chooseLanguage({}));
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
  QString catalog;
  int shift = 0;
  // The disc's own options, before the image's name.
  QStringList rest = args;
  while (rest.size() >= 2 &&
         (rest[0] == QLatin1String("--catalog") || rest[0] == QLatin1String("--shift"))) {
    if (rest[0] == QLatin1String("--catalog")) {
      catalog = rest[1];
      if (!validCatalog(catalog)) {
        printErr(QCoreApplication::translate("mkdisc", "неверный номер каталога: %1").arg(catalog));
        return 1;
      }
    } else {
      bool whole = false;
      shift = rest[1].toInt(&whole);
      // Beyond any drive's read offset.
      if (!whole || std::abs(shift) > 5000) {
        printErr(QCoreApplication::translate("mkdisc", "--shift: целое число от -5000 до 5000"));
        return 1;
      }
    }
    rest = rest.mid(2);
  }
  if (rest.size() == 2 && rest[0] == QLatin1String("--demo")) {
    cue = rest[1];
    tracks = demoDisc();
  } else if (rest.size() >= 2 && !rest[0].startsWith(u'-')) {
    cue = rest[0];
    if (const int code = readTracks(rest.mid(1), tracks)) return code;
  } else {
    return usageError(
        args.isEmpty()
            ? QCoreApplication::translate("mkdisc", "нет параметров")
            : QCoreApplication::translate("mkdisc", "неверные параметры: %1").arg(args.join(u' ')));
  }
  QString error;
  if (!writeDiscImage(cue, shiftedDiscAudio(std::move(tracks), shift), &error, catalog)) {
    printErr(error);
    return 1;
  }
  return 0;
}
