#include "cli/RipCommand.h"

#include "rip/FillTrackTable.h"

#include <unistd.h>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <csignal>
#include <cstdio>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "cd/BASSCD.h"
#include "cli/CliCommon.h"
#include "rip/HeadlessRip.h"

namespace {

HeadlessRipView* running = nullptr;

void onInterrupt(int) {
  // Only an atomic store: the run sees it after the block in progress, as a Cancel button.
  if (running) running->stopRequested.store(true);
}

struct RipArgs {
  QString drive, image, out, artist, album, year, genre, titles, tracks, scheme, settings;
  int process = -1;  // -1: as the settings file says
  int mp3 = -1;
};

// Parses the options; false (after a message) on anything unknown or missing.
bool parse(const QStringList& args, RipArgs& a) {
  const QMap<QString, QString*> valued = {
      {QStringLiteral("--drive"), &a.drive},      {QStringLiteral("--image"), &a.image},
      {QStringLiteral("--out"), &a.out},          {QStringLiteral("--artist"), &a.artist},
      {QStringLiteral("--album"), &a.album},      {QStringLiteral("--year"), &a.year},
      {QStringLiteral("--genre"), &a.genre},      {QStringLiteral("--titles"), &a.titles},
      {QStringLiteral("--tracks"), &a.tracks},    {QStringLiteral("--scheme"), &a.scheme},
      {QStringLiteral("--settings"), &a.settings}};
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& o = args[i];
    if (o == QLatin1String("--process") || o == QLatin1String("--no-process")) {
      if (a.process != -1) return false;
      a.process = o == QLatin1String("--process");
    } else if (o == QLatin1String("--mp3") || o == QLatin1String("--no-mp3")) {
      if (a.mp3 != -1) return false;
      a.mp3 = o == QLatin1String("--mp3");
    } else if (valued.contains(o) && i + 1 < args.size() && valued[o]->isNull()) {
      *valued[o] = args[++i];
    } else {
      printErr(QStringLiteral("неизвестный или повторный параметр: %1").arg(o));
      return false;
    }
  }
  if (a.drive.isNull() == a.image.isNull() || a.out.isNull() || a.artist.isNull() ||
      a.album.isNull())
    return false;
  return true;
}

// "1,3,5" as 0-based rows; false on a number that is no track of the disc.
bool parseTracks(const QString& text, int count, QSet<int>& rows) {
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int n = part.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > count) return false;
    rows << n - 1;
  }
  return !rows.isEmpty();
}

void showProgress(RipView::Stage stage, int percent, int done, int total) {
  static const char* const names[] = {"Захват", "Обработка", "Сжатие"};
  const QString line = QStringLiteral("\r%1: файл %2 из %3, %4%   ")
                           .arg(QString::fromUtf8(names[stage]))
                           .arg(std::min(done + 1, total))
                           .arg(total)
                           .arg(percent);
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

}  // namespace

int ripCommand(const QStringList& args) {
  RipArgs a;
  if (!parse(args, a)) {
    printErr(QStringLiteral(
        "использование: velkor-cli rip (--drive N | --image PATH) --out DIR --artist TEXT "
        "--album TEXT [--year TEXT] [--genre TEXT] [--titles FILE] [--tracks LIST] "
        "[--scheme 0-9] [--process | --no-process] [--mp3 | --no-mp3] [--settings INI]"));
    return kUsageError;
  }
  if (a.artist.trimmed().isEmpty()) {
    printErr(QStringLiteral("Укажите исполнителя"));
    return kUsageError;
  }
  if (a.album.trimmed().isEmpty()) {
    printErr(QStringLiteral("Укажите название альбома"));
    return kUsageError;
  }
  if (!a.settings.isNull()) AppPaths::setSettingsFile(a.settings);
  RipSettings settings = loadRipSettings(IniFile(AppPaths::settingsFile()));
  if (a.process != -1) settings.UseWav = a.process;
  if (a.mp3 != -1) settings.UseMp3 = a.mp3;
  if (!a.scheme.isNull()) {
    bool ok = false;
    settings.Scheme = a.scheme.toInt(&ok);
    if (!ok || settings.Scheme < 0 || settings.Scheme > 9) {
      printErr(QStringLiteral("схема имён: число от 0 до 9"));
      return kUsageError;
    }
  }

  const int drive = openDriveOption(a.drive, a.image);
  if (drive < 0) return kUsageError;
  TrackRows table;
  fillTrackTable(table, drive);

  QStringList titles;
  if (!a.titles.isNull()) {
    QFile f(a.titles);
    if (!f.open(QIODevice::ReadOnly)) {
      printErr(QStringLiteral("не читается файл названий: %1").arg(a.titles));
      return kUsageError;
    }
    titles = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString& t : titles) t.remove(QLatin1Char('\r'));
  }
  QSet<int> picked;
  if (!a.tracks.isNull() && !parseTracks(a.tracks, table.rowCount(), picked)) {
    printErr(QStringLiteral("неверный список дорожек: %1").arg(a.tracks));
    return kUsageError;
  }
  for (int r = 0; r < table.rowCount(); ++r) {
    table.setCell(r, TrackTable::Artist, a.artist);
    table.setCell(r, TrackTable::Album, a.album);
    if (!a.year.isNull()) table.setCell(r, TrackTable::Year, a.year);
    if (!a.genre.isNull()) table.setCell(r, TrackTable::Genre, a.genre);
    if (r < titles.size() && !titles[r].trimmed().isEmpty())
      table.setCell(r, TrackTable::Title, titles[r]);
    table.setChecked(r,
                     a.tracks.isNull() ? BASS_CD_GetTrackLength(drive, r) > 0 : picked.contains(r));
  }

  FinalReport report;
  QObject::connect(&report, &FinalReport::lineAdded, [](const QString& line) {
    if (isatty(STDERR_FILENO)) std::fputs("\r\033[K", stderr);
    printOut(line);
  });
  HeadlessRipView view;
  view.onMessage = [](const QString& text) { printErr(text); };
  if (isatty(STDERR_FILENO)) view.onProgress = showProgress;
  EngineRipStages stages(settings, view, report);

  running = &view;
  std::signal(SIGINT, onInterrupt);
  RunRip(a.out, drive, table, {view, stages, fixedSwitches(settings)}, report);
  std::signal(SIGINT, SIG_DFL);
  running = nullptr;
  if (isatty(STDERR_FILENO)) std::fputs("\r\033[K", stderr);

  // A stop the user asked for; a run that stopped by itself (a full disk) ended with errors.
  if (view.stopRequested.load()) return 3;
  return report.ErrorCount() > 0 ? 1 : 0;
}
