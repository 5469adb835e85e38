/*
 * Asks MusicBrainz, CDDB, or one after the other about a disc, and writes the chosen candidate
 * into the track table and names. lookupDisc runs the whole path: findDiscCandidates fills and
 * orders the list, the caller's chooser gives an index, takeDiscCandidate applies that candidate.
 * The two halves can be called apart as well, with the same disc passed to both. The source and
 * the MusicBrainz server live in two sections of the settings file, each read and written through
 * its own key table.
 */
#include "cddb/DiscLookup.h"

#include "base/Dialogs.h"
#include "base/IniTable.h"
#include "base/TrackTable.h"

namespace {

const QString kLookupSection = QStringLiteral("Lookup");
const QString kMusicBrainzSection = QStringLiteral("MusicBrainz");

// An unknown word keeps the default source.
const IniTable<LookupSettings> kLookupKeys = {iniWord<LookupSettings>(
    QStringLiteral("Source"),
    [](const QString& text, LookupSettings& s) {
      s.source = lookupSourceFromKey(text).value_or(s.source);
    },
    [](const LookupSettings& s) { return lookupSourceKey(s.source); })};
// A blank server keeps the default one.
const IniTable<LookupSettings> kMusicBrainzKeys = {iniWord<LookupSettings>(
    QStringLiteral("Server"),
    [](const QString& text, LookupSettings& s) {
      if (!text.trimmed().isEmpty()) s.musicBrainzServer = text.trimmed();
    },
    [](const LookupSettings& s) { return s.musicBrainzServer; })};

}  // namespace

QString lookupSourceKey(LookupSource source) {
  switch (source) {
    case LookupSource::MusicBrainz:
      return QStringLiteral("musicbrainz");
    case LookupSource::MusicBrainzThenCddb:
      return QStringLiteral("musicbrainz,cddb");
    case LookupSource::Cddb:
      break;
  }
  // CDDB leaves the switch to share this return, which also serves a value outside the
  // enumeration.
  return QStringLiteral("cddb");
}

std::optional<LookupSource> lookupSourceFromKey(const QString& key) {
  // Case and blanks do not count: "MusicBrainz, CDDB" becomes "musicbrainz,cddb" and matches.
  const QString k = key.trimmed().toLower().remove(u' ');
  // Comparing through lookupSourceKey keeps reading and writing in step. A new source must join
  // this list too, or its word reads as unknown.
  for (LookupSource s :
       {LookupSource::Cddb, LookupSource::MusicBrainz, LookupSource::MusicBrainzThenCddb})
    if (k == lookupSourceKey(s)) return s;
  return std::nullopt;
}

LookupSettings readLookupSettings(const IniFile& ini) {
  LookupSettings s = kLookupKeys.read(ini, kLookupSection);
  // This table knows only the server, so just that field is taken over; assigning the whole result
  // would lose the source read above.
  s.musicBrainzServer = kMusicBrainzKeys.read(ini, kMusicBrainzSection).musicBrainzServer;
  return s;
}

void writeLookupSettings(IniFile& ini, const LookupSettings& s) {
  kLookupKeys.write(ini, kLookupSection, s);
  kMusicBrainzKeys.write(ini, kMusicBrainzSection, s);
}

namespace {

CddbSender senderOf(const LookupLink& link) {
  // The function holds link by reference and must not outlive it.
  return [&link](const QString& command) {
    return sendCddbCommand(link.connection, command, link.memo, link.status);
  };
}

LookupOutcome outcomeOf(int code) { return {code, code < 0 ? cddbLookupMessage(code) : QString()}; }

}  // namespace

LookupOutcome findDiscCandidates(LookupSource source, const QString& musicBrainzServer,
                                 const DiscQuery& disc, const LookupLink& link,
                                 const CddbStepSink& step, QList<DiscCandidate>& out) {
  out.clear();
  // The lengths come from the CDDB query whichever source is asked, so disc.cddb is needed for
  // MusicBrainz too: it gives the track count and the ordering.
  const QList<int> discLengths = discLengthsFromCddbQuery(disc.cddb);
  if (source != LookupSource::Cddb) {
    const MusicBrainzQuery query{musicBrainzServer, disc.musicBrainzId, disc.musicBrainzToc,
                                 static_cast<int>(discLengths.size())};
    // A cancelled request leaves here as ECddbCancelled, so it does not go on to CDDB.
    MusicBrainzResult found =
        lookupMusicBrainz(link.connection, query, link.memo, link.status, step);
    // No failure means at least one candidate: lookupMusicBrainz reports an empty find as a
    // failure with notFound set.
    if (found.failure.isEmpty()) {
      out = found.candidates;
      for (DiscCandidate& c : out) c.server = musicBrainzServer;
      orderCandidates(out, discLengths);
      return {};
    }
    if (source == LookupSource::MusicBrainz) {
      // A disc the server does not know is news; every other failure is an error.
      if (found.notFound)
        Dialogs::instance().message(found.failure);
      else
        Dialogs::instance().error(found.failure);
      return {kMusicBrainzFailed, found.failure};
    }
  }
  const int code = queryCddbCandidates(disc.cddb, senderOf(link), link.memo, step, out);
  for (DiscCandidate& c : out) c.server = link.connection.server;
  orderCandidates(out, discLengths);
  return outcomeOf(code);
}

LookupOutcome takeDiscCandidate(QList<DiscCandidate>& candidates, int index, const DiscQuery& disc,
                                const LookupLink& link, const CddbStepSink& step, TrackTable& table,
                                DiscNames& names) {
  // The choice is already made, so this chooser ignores the lists and hands chooseAndApply the
  // fixed index.
  const CandidateChooser pick = [index](const QList<DiscCandidate>&, const QList<int>&) {
    return index;
  };
  return outcomeOf(chooseAndApply(candidates, discLengthsFromCddbQuery(disc.cddb), pick,
                                  senderOf(link), link.memo, step, table, names));
}

LookupOutcome lookupDisc(LookupSource source, const QString& musicBrainzServer,
                         const DiscQuery& disc, const LookupLink& link, const CddbStepSink& step,
                         const CandidateChooser& choose, TrackTable& table, DiscNames& names) {
  QList<DiscCandidate> candidates;
  const LookupOutcome found =
      findDiscCandidates(source, musicBrainzServer, disc, link, step, candidates);
  if (found.code != 0) return found;
  int index = 0;
  // A single candidate is taken without asking; index stays 0.
  if (candidates.size() > 1 && choose)
    index = choose(candidates, discLengthsFromCddbQuery(disc.cddb));
  // Catches a chooser that declines, and an empty list as well: with no candidates, index 0 is
  // already out of range.
  if (index < 0 || index >= candidates.size()) return {kLookupDeclined, {}};
  return takeDiscCandidate(candidates, index, disc, link, step, table, names);
}
