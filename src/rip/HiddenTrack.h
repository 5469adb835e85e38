#pragma once

#include <vector>

#include "base/TrackTable.h"
#include "cd/BASSCD.h"

struct KeptTrack;
struct RunSettings;

// A run's view of the track table with the disc's hidden track (the audio before track 1) as
// row kHiddenTrack beside the table's own rows: caption "00", title "Скрытая дорожка", the
// album's artist, album, year and genre as track 1 has them. Its tick is the run's own (it
// has no row in the table); every other row is the table's.
class HiddenTrackTable : public TrackTable {
 public:
  HiddenTrackTable(TrackTable& rows, bool ticked) : rows_(rows), ticked_(ticked) {}

  int rowCount() const override { return rows_.rowCount(); }
  void clear() override { rows_.clear(); }
  void addRow(const QString& caption) override { rows_.addRow(caption); }
  QString caption(int row) const override;
  QString cell(int row, Cell c) const override;
  // The hidden track's cells are made, not kept: setting one does nothing.
  void setCell(int row, Cell c, const QString& text) override;
  bool isChecked(int row) const override;
  void setChecked(int row, bool on) override;

 private:
  TrackTable& rows_;
  bool ticked_;
};

// The rows a run rips, in disc order: the ticked rows of table, after kHiddenTrack when the
// run rips the hidden track too. It does when the settings ask for it, the disc in drive has
// one, track 1 is ticked or kept (kept: the tracks an earlier run finished) and the hidden
// track itself is not kept.
std::vector<int> runRows(int drive, const TrackTable& table, const RunSettings& settings,
                         const std::vector<KeptTrack>& kept);
