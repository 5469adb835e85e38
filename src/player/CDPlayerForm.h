#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <QTimer>

#include "cd/Bass.h"
#include "ui_CDPlayerForm.h"

class TrackTable;

// The list items of the player: per track table row its title, with " (" + artist + ")"
// behind it when the artist without surrounding blanks is not empty.
QStringList playerTrackItems(const TrackTable& table);

// The CD player: plays the tracks of the main window's current drive with transport
// buttons, a position bar, a volume bar and a two-channel oscilloscope. Created once,
// opened modally; closing it in any way stops and frees the stream.
class TCDPlayer : public QDialog, private Ui::TCDPlayer {
  Q_OBJECT

 public:
  explicit TCDPlayer(QWidget* parent = nullptr);
  ~TCDPlayer() override;

  // The disc to play: the main window's drive and its track table (not owned; it outlives
  // this window). Set before each showing; the list is built from the table when shown.
  void setDisc(int drive, const TrackTable* table);

  // The oscilloscope's off-screen picture, 281 × 105, as last drawn.
  const QImage& Picture() const { return picture_; }

  HSTREAM Channel = 0;    // the stream playing; may be freed already (it then reports stopped)
  bool Dragging = false;  // from a mouse press on the position bar to its release
  QTimer Timer;           // 50 ms, running while the window is shown

 public slots:
  void FormShow();
  void FormClose();
  void PlayButtonClick();
  void StopButtonClick();
  void PauseButtonClick();
  void NextButtonClick();
  void PrevButtonClick();
  void TrackListChange();
  void FastPlayButtonMouseDown();
  void FastPlayButtonMouseUp();
  void TrackPosMouseDown();
  void TrackPosMouseUp();
  void OkButtonClick();
  void HelpButtonClick();
  void TimerTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Every way of closing (Esc, Выход, the window manager) ends here.
  void done(int result) override;
  // Mouse presses and releases of the fast play button and the position bar, any button.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  // Next (+1) or previous (−1) track: moves the selection within the list and, unless the
  // stream is stopped, plays the new track.
  void stepTrack(int delta);
  void showTrackNo();
  // The bar keeps a maximum of at least its minimum + 1.
  void setTrackPosMax(qint64 max);
  // Fade, frame, centre line and, while playing, the left (aqua) and right (yellow) traces.
  void drawScope(DWORD state, const int16_t* frames, int count);
  void drawStatus(const QString& text);

  int drive_ = -1;
  const TrackTable* table_ = nullptr;
  QImage picture_;
  bool ticking_ = false;  // a tick is running (its message box may still be open)
};
