#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "cd/DiscIds.h"
#include "cd/TrackChecksums.h"
#include "cddb/CddbExchange.h"

class IniFile;

// The AccurateRip database: its file for a disc, fetched over HTTP and read, and each
// captured track's checksums matched against it.

// One pressing of the disc as the database knows it: per track, how many rips agreed and
// their checksum.
struct AccurateRipPressing {
  struct Entry {
    int confidence = 0;
    uint32_t checksum = 0;
  };
  std::vector<Entry> tracks;
};

// A database file as read: the pressings of this disc (blocks for another disc, with a
// different track count or ids, are left out), or why it cannot be read.
struct AccurateRipFile {
  std::vector<AccurateRipPressing> pressings;
  QString fault;  // empty when every byte belonged to a whole block
};

// Reads a database file's bytes (blocks back to back, little-endian). Never trusts a count
// beyond the bytes there are: a cut or malformed file gives a fault, never a crash.
AccurateRipFile parseAccurateRipFile(const QByteArray& bytes, const AccurateRipDiscId& disc);

// The server's address as the settings give it, without blanks or a closing slash.
QString accurateRipServerBase(const QString& server);

// The file's address on server: <server>/accuraterip/a/b/c/dBAR-NNN-id1-id2-id3.bin.
QByteArray accurateRipUrl(const QString& server, const AccurateRipDiscId& disc);

// What became of one track. An entry of confidence 0 is an empty slot of the file and a
// checksum of 0 is what silence (or a drive handing back zeros) sums to: neither proves a
// track, so neither ever matches.
struct AccurateRipVerdict {
  enum Kind {
    Accurate,            // v1 or v2 equals a pressing's checksum
    Mismatch,            // the disc is there, this track's checksum is not
    Silent,              // the counted audio is digital silence: nothing to check it by
    TrackNotInDatabase,  // the disc is there, but only empty slots for this track
    NotInDatabase,       // the server knows no such disc
    NotChecked,          // disabled, no connection, a broken reply, or a track not read whole
  };
  Kind kind = NotChecked;
  // Accurate: the matching entry's (the highest when several match); Mismatch: the highest
  // the database holds for this track, so that the user sees how sure it is.
  int confidence = 0;
  int version = 0;  // Accurate: the checksum that matched, 1 or 2 (2 when both did)
  // Accurate and Mismatch: the database's non-empty entries of this track, in the file's order.
  std::vector<AccurateRipPressing::Entry> database;
  QString reason;  // NotChecked: why, as the report says it
};

// The database's answer for a disc: its file, not there, or not reached.
struct AccurateRipLookup {
  enum Kind { Found, NotInDatabase, NotChecked };
  Kind kind = NotChecked;
  AccurateRipFile file;
  QString reason;  // NotChecked: why, as the report says it
};

// A GET of url from the AccurateRip server through the one HTTP exchange, its body capped at
// maxBytes: the reply, and why it is no file (no connection, a status other than 200, a cut or
// too long body) as the report says it; empty when the file came whole.
struct AccurateRipFetch {
  HttpReply reply;
  QString fault;
};
AccurateRipFetch fetchFromAccurateRip(const QString& url, qsizetype maxBytes,
                                      const CddbConnection& connection,
                                      const HttpTimeLimits& limits);

// Fetches and reads the disc's file from server.
AccurateRipLookup lookupAccurateRip(const QString& server, const AccurateRipDiscId& disc,
                                    const CddbConnection& connection,
                                    const HttpTimeLimits& limits = {});

// Matches track (0-based among the disc's audio tracks) against the lookup.
AccurateRipVerdict matchAccurateRip(const AccurateRipLookup& lookup, int track,
                                    const TrackChecksums& sums);

// A checksum as reports print it: eight upper-case hexadecimal digits.
QString checksumText(uint32_t checksum);

// "совпадает (достоверность 12)", "не совпадает (в базе: достоверность до 12)",
// "тишина — не проверяется", "диска нет в базе", "не проверялась (нет связи)".
QString accurateRipVerdictText(const AccurateRipVerdict& verdict);
// The verdict in fixed English words for a file's tags, which any reader takes as they are:
// "accurate (confidence 12)", "mismatch (confidence up to 12)", "silent",
// "track not in database", "disc not in database", "not checked".
QString accurateRipVerdictWords(const AccurateRipVerdict& verdict);

// Section "AccurateRip" of the settings file, with its defaults.
struct AccurateRipSettings {
  bool enabled = true;
  QString server = QStringLiteral("http://www.accuraterip.com");
};
AccurateRipSettings readAccurateRipSection(const IniFile& ini);

// What a run's check reads when it starts: the section, and the CDDB settings' proxy.
struct AccurateRipCheck {
  AccurateRipSettings settings;
  CddbConnection connection;
  HttpTimeLimits limits;
};

// The id of BASS_CD_GetID(…, BASS_CDID_ACCURATERIP) back from its text; false for none.
bool accurateRipDiscIdFromText(const QString& text, AccurateRipDiscId& disc);
