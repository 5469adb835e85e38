#pragma once

#include <QString>
#include <functional>

#include "cddb/CddbExchange.h"

class TrackTable;

// The disc's artist and album edits, read and written by a lookup.
struct DiscNames {
  QString artist;
  QString album;
};

// Runs one command through an exchange and returns its failure flag; the reply lands in the
// memo the lookup reads. May throw ECddbError.
using CddbSender = std::function<bool(const QString& command)>;
// Receives the lookup's step texts ("Запрос данных с сервера...").
using CddbStepSink = std::function<void(const QString&)>;

// The message of a failed lookup, by its code -1 ... -7.
QString cddbLookupMessage(int code);

// Looks the disc up: "cddb query " + discId, the first match, "cddb read ", then writes the
// names and the table's titles, artists, albums and normalised genres. Returns 0 on success;
// otherwise shows the numbered message through Dialogs, returns its code and changes nothing.
// An ECddbError from the sender passes out, also changing nothing.
int lookupDiscData(const QString& discId, const CddbSender& send, const CddbMemo& memo,
                   const CddbStepSink& step, TrackTable& table, DiscNames& names);

// The lookup for front ends without the settings dialog: each exchange with connection,
// the replies kept in a memo of its own, no status texts.
int lookupDiscWith(const CddbConnection& connection, const QString& discId, TrackTable& table,
                   DiscNames& names);
