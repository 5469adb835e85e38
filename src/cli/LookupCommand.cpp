/*
 * Finds the names of a disc through the configured lookup sources and prints them, or prints the
 * candidates to choose from. A CliLookup gathers the settings and the disc's ids, find fetches the
 * candidates, and take fills the table and names from one of them. lookupForCli runs both steps on
 * the same object, while "--list" stops after the first. Failures of either step are printed on
 * stderr and come back as false.
 */
#include "cli/LookupCommand.h"

#include "rip/FillTrackTable.h"

#include <QCoreApplication>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/TrackTable.h"
#include "cd/BASSCD.h"
#include "cddb/CddbSettings.h"
#include "cddb/SecretStore.h"
#include "cli/CliDriveOptions.h"
#include "cli/CliOptionList.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"

#include <algorithm>

namespace {

// The settings file's servers and proxy, and the disc, for one lookup of the command line.
class CliLookup {
 public:
  // A source given in choice wins over the settings file's.
  CliLookup(int drive, const CliLookupChoice& choice)
      : settings_(readCddbSection(IniFile(AppPaths::settingsFile()), systemSecretStore())),
        lookup_(readLookupSettings(IniFile(AppPaths::settingsFile()))),
        source_(choice.source.value_or(lookup_.source)),
        disc_{BASS_CD_GetID(drive, BASS_CDID_CDDB), BASS_CD_GetID(drive, BASS_CDID_MUSICBRAINZ),
              BASS_CD_GetID(drive, BASS_CDID_MUSICBRAINZ_TOC)},
        link_{settings_.connection(), memo_, {}} {}

  // The candidates, best fit first; false after printing the failure.
  bool find(QList<DiscCandidate>& out) {
    return report([&] {
      return findDiscCandidates(source_, lookup_.musicBrainzServer, disc_, link_, noSteps, out);
    });
  }
  bool take(QList<DiscCandidate>& candidates, int index, TrackTable& table, DiscNames& names) {
    return report(
        [&] { return takeDiscCandidate(candidates, index, disc_, link_, noSteps, table, names); });
  }

 private:
  // Brings the two ways a step can fail, a nonzero code and an ECddbError, to one result: the
  // message on stderr and false. Other exceptions pass through to the caller.
  template <typename F>
  static bool report(F&& step) {
    try {
      const LookupOutcome o = step();
      if (o.code == 0) return true;
      printErr(o.message);
    } catch (const ECddbError& e) {
      printErr(QString::fromUtf8(e.what()));
    }
    return false;
  }
  static void noSteps(const QString&) {}

  // Members are initialised in the order declared here, so settings_, lookup_ and memo_ must stay
  // ahead of source_ and link_, which are built from them.
  CddbSettings settings_;
  LookupSettings lookup_;
  LookupSource source_;
  DiscQuery disc_;
  CddbMemoLines memo_;
  LookupLink link_;
};

// A server's text as one field of one line: its line breaks and tabs become blanks.
QString oneLine(QString text) {
  for (QChar& c : text)
    if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
  return text;
}

}  // namespace

QString cliLookupFault(const Options& o, CliLookupChoice& choice) {
  const QString source = o.value(QStringLiteral("--source"));
  if (!source.isNull()) {
    choice.source = lookupSourceFromKey(source);
    if (!choice.source)
      return QCoreApplication::translate("LookupCommand",
                                         "--source: cddb, musicbrainz или musicbrainz,cddb");
  }
  const QString pick = o.value(QStringLiteral("--pick"));
  if (!pick.isNull()) {
    bool ok = false;
    choice.pick = pick.toInt(&ok);
    // Refusing 0 keeps that value free to mean that no candidate was asked for.
    if (!ok || choice.pick < 1)
      return QCoreApplication::translate("LookupCommand", "--pick: номер кандидата, от 1");
  }
  return {};
}

bool lookupForCli(int drive, const CliLookupChoice& choice, TrackTable& table, DiscNames& names) {
  CliLookup lookup(drive, choice);
  QList<DiscCandidate> candidates;
  if (!lookup.find(candidates)) return false;
  // Turns the count from 1 into an index: "--pick 3" gives 2, while 0 and 1 both give 0.
  const int index = std::max(choice.pick, 1) - 1;
  // Also catches an empty list, where index 0 is already past the end.
  if (index >= candidates.size()) {
    printErr(QCoreApplication::translate("LookupCommand", "нет кандидата %1: найдено %2")
                 .arg(choice.pick)
                 .arg(candidates.size()));
    return false;
  }
  return lookup.take(candidates, index, table, names);
}

int lookupCommand(const QStringList& args) {
  Options o;
  CliLookupChoice choice;
  // o is still empty at this point, so the check goes in as a callback that reads o when it is
  // called.
  if (const auto end =
          readDiscCommand(CliCommand::Lookup, args, o, [&] { return cliLookupFault(o, choice); }))
    return *end;
  const int drive = openSettingsAndDrive(o);
  if (drive < 0) return kUsageError;

  if (o.has(QStringLiteral("--list"))) {
    QList<DiscCandidate> candidates;
    if (!CliLookup(drive, choice).find(candidates)) return 1;
    int number = 0;
    // The numbers are those "--pick" accepts. An unknown track count leaves its field empty rather
    // than dropping it, so the columns keep their places. No candidates means no output and still
    // 0.
    for (const DiscCandidate& c : candidates)
      printOut(QStringList{QString::number(++number), candidateSourceText(c), oneLine(c.artist),
                           oneLine(c.album), oneLine(c.year), oneLine(c.country),
                           c.trackCount > 0 ? QString::number(c.trackCount) : QString()}
                   .join(u'\t'));
    return 0;
  }
  // The rows must exist before the lookup, which puts the names into them.
  TrackRows table;
  fillTrackTable(table, drive);
  DiscNames names;
  if (!lookupForCli(drive, choice, table, names)) return 1;
  // An empty artist or album still prints its blank line, so the titles start on the third line.
  printOut(oneLine(names.artist));
  printOut(oneLine(names.album));
  for (int r = 0; r < table.rowCount(); ++r) printOut(oneLine(table.cell(r, TrackTable::Title)));
  return 0;
}
