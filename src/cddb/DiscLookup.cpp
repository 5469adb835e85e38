#include "cddb/DiscLookup.h"

#include "base/Dialogs.h"
#include "base/IniFile.h"
#include "base/TrackTable.h"

namespace {

const QString kLookupSection = QStringLiteral("Lookup");
const QString kMusicBrainzSection = QStringLiteral("MusicBrainz");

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
  return QStringLiteral("cddb");
}

std::optional<LookupSource> lookupSourceFromKey(const QString& key) {
  const QString k = key.trimmed().toLower().remove(u' ');
  for (LookupSource s :
       {LookupSource::Cddb, LookupSource::MusicBrainz, LookupSource::MusicBrainzThenCddb})
    if (k == lookupSourceKey(s)) return s;
  return std::nullopt;
}

LookupSettings readLookupSettings(const IniFile& ini) {
  LookupSettings s;
  s.source = lookupSourceFromKey(ini.readString(kLookupSection, QStringLiteral("Source"), {}))
                 .value_or(LookupSource::Cddb);
  const QString server = ini.readString(kMusicBrainzSection, QStringLiteral("Server"), {});
  if (!server.trimmed().isEmpty()) s.musicBrainzServer = server.trimmed();
  return s;
}

void writeLookupSettings(IniFile& ini, const LookupSettings& s) {
  ini.writeString(kLookupSection, QStringLiteral("Source"), lookupSourceKey(s.source));
  ini.writeString(kMusicBrainzSection, QStringLiteral("Server"), s.musicBrainzServer);
}

LookupOutcome lookupDisc(LookupSource source, const QString& musicBrainzServer,
                         const DiscQuery& disc, const LookupLink& link, const CddbStepSink& step,
                         const CandidateChooser& choose, TrackTable& table, DiscNames& names) {
  const CddbSender send = [&link](const QString& command) {
    return sendCddbCommand(link.connection, command, link.memo, link.status);
  };
  const QList<int> discLengths = discLengthsFromCddbQuery(disc.cddb);
  LookupOutcome outcome;
  if (source != LookupSource::Cddb) {
    const MusicBrainzQuery query{musicBrainzServer, disc.musicBrainzId, disc.musicBrainzToc,
                                 static_cast<int>(discLengths.size())};
    MusicBrainzResult found = lookupMusicBrainz(link.connection, query, link.memo, link.status,
                                                step);
    if (found.failure.isEmpty()) {
      outcome.code = chooseAndApply(found.candidates, discLengths, choose, send, link.memo, step,
                                    table, names);
      return outcome;
    }
    if (source == LookupSource::MusicBrainz) {
      if (found.connectionFailed)
        Dialogs::instance().error(found.failure);
      else
        Dialogs::instance().message(found.failure);
      return {kMusicBrainzFailed, found.failure};
    }
  }
  QList<DiscCandidate> candidates;
  outcome.code = queryCddbCandidates(disc.cddb, send, link.memo, step, candidates);
  if (outcome.code == 0)
    outcome.code =
        chooseAndApply(candidates, discLengths, choose, send, link.memo, step, table, names);
  if (outcome.code < 0) outcome.message = cddbLookupMessage(outcome.code);
  return outcome;
}
