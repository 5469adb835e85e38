#pragma once

#include <QString>
#include <vector>

// The track table: one row per disc track, in disc order (row = the track's index for the
// CD calls, track number = row + 1), text cells and a tick per row. The main window holds
// it in its list control; the command line and the tests hold it in TrackRows. Engines
// (rebuild, run, lookup) work on this interface, so one engine serves every front end.
class TrackTable {
 public:
  // Cells after the caption, as the sub-item numbers of the list. Artist is the track's own;
  // AlbumArtist, the disc's artist (a compilation's "Various Artists"), is not shown in the
  // list and is empty where the track's artist is the album's.
  enum Cell { Title = 0, Length = 1, Artist = 2, Album = 3, Year = 4, Genre = 5, AlbumArtist = 6 };

  virtual ~TrackTable() = default;
  virtual int rowCount() const = 0;
  virtual void clear() = 0;
  // Appends a row with the caption, empty cells and no tick.
  virtual void addRow(const QString& caption) = 0;
  virtual QString caption(int row) const = 0;
  virtual QString cell(int row, Cell c) const = 0;
  virtual void setCell(int row, Cell c, const QString& text) = 0;
  virtual bool isChecked(int row) const = 0;
  virtual void setChecked(int row, bool on) = 0;
};

// The track table in memory.
class TrackRows : public TrackTable {
 public:
  struct Row {
    QString caption;
    QString cells[7];
    bool checked = false;
  };
  std::vector<Row> rows;

  int rowCount() const override { return static_cast<int>(rows.size()); }
  void clear() override { rows.clear(); }
  void addRow(const QString& caption) override { rows.push_back({caption, {}, false}); }
  QString caption(int row) const override { return rows[row].caption; }
  QString cell(int row, Cell c) const override { return rows[row].cells[c]; }
  void setCell(int row, Cell c, const QString& text) override { rows[row].cells[c] = text; }
  bool isChecked(int row) const override { return rows[row].checked; }
  void setChecked(int row, bool on) override { rows[row].checked = on; }
};

// The artist the row's album goes by: its AlbumArtist cell, or its own artist where that is
// empty.
QString albumArtistOf(const TrackTable& table, int row);

// The caption of track number n: at least two digits, "0" in front ("01" … "99", "100").
QString trackCaption(int number);
