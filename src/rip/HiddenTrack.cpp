/*
 * Presents the audio before track 1 as an extra row, kHiddenTrack, answered here while other rows
 * pass through to the wrapped table. rowCount() leaves that row out, so callers must name it
 * explicitly. runRows decides whether a run includes it and puts it first, where RunRip looks to
 * set its tick.
 */
#include "rip/HiddenTrack.h"

#include <QCoreApplication>
#include <algorithm>

#include "rip/RunLog.h"
#include "rip/RunSettings.h"

QString HiddenTrackTable::caption(int row) const {
  return row == kHiddenTrack ? trackCaption(0) : rows_.caption(row);
}

QString HiddenTrackTable::cell(int row, Cell c) const {
  if (row != kHiddenTrack) return rows_.cell(row, c);
  // The cells below are borrowed from row 0, which an empty table lacks.
  if (rows_.rowCount() == 0) return {};
  switch (c) {
    case Title:
      return QCoreApplication::translate("HiddenTrack", "Скрытая дорожка");
    case Length:
      return {};
    // Track 1's own artist may be a guest's; the hidden track is the album's.
    case Artist:
      return albumArtistOf(rows_, 0);
    default:
      return rows_.cell(0, c);
  }
}

void HiddenTrackTable::setCell(int row, Cell c, const QString& text) {
  if (row != kHiddenTrack) rows_.setCell(row, c, text);
}

bool HiddenTrackTable::isChecked(int row) const {
  return row == kHiddenTrack ? ticked_ : rows_.isChecked(row);
}

void HiddenTrackTable::setChecked(int row, bool on) {
  if (row == kHiddenTrack)
    ticked_ = on;
  else
    rows_.setChecked(row, on);
}

std::vector<int> runRows(int drive, const TrackTable& table, const RunSettings& settings,
                         const std::vector<KeptTrack>& kept) {
  std::vector<int> rows;
  for (int r = 0; r < table.rowCount(); ++r)
    if (table.isChecked(r)) rows.push_back(r);
  const auto isKept = [&](int row) {
    return std::any_of(kept.begin(), kept.end(),
                       [row](const KeptTrack& t) { return t.row == row; });
  };
  // The drive is asked last, once the settings, ticks and kept tracks allow the row. With rows 0
  // and 2 ticked and a hidden length above 0, the result is kHiddenTrack, 0, 2.
  if (settings.reading.ripHiddenTrack && table.rowCount() > 0 &&
      (table.isChecked(0) || isKept(0)) && !isKept(kHiddenTrack) &&
      BASS_CD_GetHiddenTrackLength(drive) > 0)
    rows.insert(rows.begin(), kHiddenTrack);
  return rows;
}
