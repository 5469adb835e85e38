#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "cddb/CddbExchange.h"
#include "cddb/CddbLookup.h"
#include "cddb/DiscCandidate.h"

// The public server, when the settings name none.
inline constexpr const char* kMusicBrainzServer = "https://musicbrainz.org";
// The largest reply taken: a box set with every track of every disc stays well below.
inline constexpr qsizetype kMaxMusicBrainzReply = 8 << 20;

// The releases of a MusicBrainz reply (to a disc id or a TOC lookup) as candidates, in the
// reply's order; discId (may be empty) and trackCount pick the medium that is this disc.
// False when the body is not a whole JSON object (a reply cut short, not JSON at all);
// fields of the wrong type count as absent.
bool parseMusicBrainzReply(const QByteArray& body, const QString& discId, int trackCount,
                           QList<DiscCandidate>& out);

// "Velkor/<version> ( <e-mail, or the help page when it is empty> )".
QByteArray musicBrainzUserAgent(const QString& email);
// The lookup addresses on server ("https://musicbrainz.org", a bare host gets https://).
QString musicBrainzDiscIdUrl(const QString& server, const QString& discId);
QString musicBrainzTocUrl(const QString& server, const QString& toc);

// What the MusicBrainz lookup is given: the server and the disc as libdiscid names it.
struct MusicBrainzQuery {
  QString server;
  QString discId;  // 28 characters
  QString toc;     // "first last leadout start…", every address + 150
  int trackCount = 0;
};

// The outcome of a MusicBrainz lookup.
struct MusicBrainzResult {
  QList<DiscCandidate> candidates;  // empty when nothing was found or the lookup failed
  QString failure;                  // the message of a failed lookup; empty when it ran
  bool notFound = false;            // the server answered and knows the disc by neither id nor TOC
};

// Looks the disc up by its id and, when the server does not know the id, by its TOC. Sends
// the User-Agent of connection's e-mail and never more than one request a second (a reply
// "503", the server's "slow down", is asked again once after the pause). Progress lines and
// the last reply land in memo, the client's status texts in status, the step texts in step.
MusicBrainzResult lookupMusicBrainz(const CddbConnection& connection, const MusicBrainzQuery& query,
                                    CddbMemo& memo, const CddbStatusSink& status,
                                    const CddbStepSink& step);
