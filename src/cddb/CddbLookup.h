#pragma once

#include <QString>
#include <functional>

#include "cddb/CddbExchange.h"
#include "cddb/DiscCandidate.h"

class TrackTable;

// Runs one command through an exchange and returns its failure flag; the reply lands in the
// memo the lookup reads. May throw ECddbError.
using CddbSender = std::function<bool(const QString& command)>;
// Receives the lookup's step texts ("Запрос данных с сервера...").
using CddbStepSink = std::function<void(const QString&)>;

// The message of a failed lookup, by its code -1 ... -7.
QString cddbLookupMessage(int code);

// Picks one of several candidates (best fit first) for the disc of those track lengths in
// seconds: its index, or -1 for none.
using CandidateChooser =
    std::function<int(const QList<DiscCandidate>& candidates, const QList<int>& discLengths)>;
// What a lookup returns when the user took none of the candidates: nothing changed.
inline constexpr int kLookupDeclined = 1;

// "cddb query " + discId: the matches as candidates, 210 ones and the 200 one found by the
// disc's id. The entries of a list of up to five are read at once (one "cddb read " each;
// one that cannot be read drops out); a longer list leaves them to be read when chosen.
// Returns 0, or shows the numbered message and returns its code (-1 … -7).
int queryCddbCandidates(const QString& discId, const CddbSender& send, CddbMemo& memo,
                        const CddbStepSink& step, QList<DiscCandidate>& out);
// Reads the candidate's entry ("cddb read category discid"). Returns 0, or the code of the
// failure (-4 … -7) without showing it.
int readCddbCandidate(DiscCandidate& candidate, const CddbSender& send, CddbMemo& memo);
// Orders the candidates, lets choose pick one when there are several (the first when choose
// is empty), reads a CDDB entry not read yet and writes the chosen one into the table and
// names. Returns 0, kLookupDeclined, or a shown failure's code.
int chooseAndApply(QList<DiscCandidate>& candidates, const QList<int>& discLengths,
                   const CandidateChooser& choose, const CddbSender& send, CddbMemo& memo,
                   const CddbStepSink& step, TrackTable& table, DiscNames& names);

// Looks the disc up: "cddb query " + discId, the best fit of the matches (or the one choose
// picks), its entry, then writes the names and the table's titles, artists, albums and
// normalised genres. Returns 0 on success, kLookupDeclined when choose took none; otherwise
// shows the numbered message through Dialogs, returns its code and changes nothing. An
// ECddbError from the sender passes out, also changing nothing.
int lookupDiscData(const QString& discId, const CddbSender& send, CddbMemo& memo,
                   const CddbStepSink& step, TrackTable& table, DiscNames& names,
                   const CandidateChooser& choose = {});

// The lookup for front ends without the settings dialog: each exchange with connection,
// the replies kept in a memo of its own, no status texts.
int lookupDiscWith(const CddbConnection& connection, const QString& discId, TrackTable& table,
                   DiscNames& names);
