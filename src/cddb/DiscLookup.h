#pragma once

#include <QString>
#include <optional>

#include "cddb/CddbLookup.h"
#include "cddb/MusicBrainz.h"

class IniFile;

// Which server the lookup asks.
enum class LookupSource { Cddb, MusicBrainz, MusicBrainzThenCddb };

// The settings file's words: "cddb", "musicbrainz", "musicbrainz,cddb".
QString lookupSourceKey(LookupSource source);
std::optional<LookupSource> lookupSourceFromKey(const QString& key);

// Section "Lookup" key "Source" and section "MusicBrainz" key "Server", with their defaults
// (an unknown source word reads as "cddb").
struct LookupSettings {
  LookupSource source = LookupSource::Cddb;
  QString musicBrainzServer = QLatin1String(kMusicBrainzServer);
};
LookupSettings readLookupSettings(const IniFile& ini);
// Throws EIniFileError when the file cannot be written.
void writeLookupSettings(IniFile& ini, const LookupSettings& settings);

// The disc as the servers know it: BASS_CD_GetID with BASS_CDID_CDDB, BASS_CDID_MUSICBRAINZ
// and BASS_CDID_MUSICBRAINZ_TOC.
struct DiscQuery {
  QString cddb;
  QString musicBrainzId = {};
  QString musicBrainzToc = {};
};

// Where a lookup's exchanges go: the connection settings in force, the memo that keeps
// their progress lines and replies, the client's status texts.
struct LookupLink {
  CddbConnection connection;
  CddbMemo& memo;
  CddbStatusSink status;
};

// What a lookup came to: 0, kLookupDeclined, a CDDB code (-1 … -7), or kMusicBrainzFailed.
inline constexpr int kMusicBrainzFailed = -10;
struct LookupOutcome {
  int code = 0;
  QString message;  // the failure's message, as it was shown; empty on success
};

// Finds the disc's candidates at the chosen source, best fit first. A failure shows its
// message through Dialogs; "musicbrainz,cddb" asks CDDB when MusicBrainz found nothing (or
// failed), and shows only CDDB's failure then. An ECddbError of the CDDB exchange passes out.
LookupOutcome findDiscCandidates(LookupSource source, const QString& musicBrainzServer,
                                 const DiscQuery& disc, const LookupLink& link,
                                 const CddbStepSink& step, QList<DiscCandidate>& out);
// Writes candidates[index] into table and names, reading its CDDB entry first when the list
// was too long to read; a failure of that read shows its message.
LookupOutcome takeDiscCandidate(QList<DiscCandidate>& candidates, int index, const DiscQuery& disc,
                                const LookupLink& link, const CddbStepSink& step, TrackTable& table,
                                DiscNames& names);
// Finds the candidates, lets choose pick one when there are several (the first when choose is
// empty; kLookupDeclined when it takes none) and writes it into table and names.
LookupOutcome lookupDisc(LookupSource source, const QString& musicBrainzServer,
                         const DiscQuery& disc, const LookupLink& link, const CddbStepSink& step,
                         const CandidateChooser& choose, TrackTable& table, DiscNames& names);
