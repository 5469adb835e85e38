#include "player/CDPlayerForm.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QShowEvent>
#include <algorithm>
#include <climits>

#include "base/DialogFrame.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "base/TimeUtils.h"
#include "base/TrackTable.h"
#include "cd/BASSCD.h"

namespace {

constexpr int kHelpContext = 6002;
constexpr int kFastRate = 100000;   // Hz: 2.27 times faster and higher
constexpr int kNormalRate = 44100;  // Hz
constexpr int kBarUnit = 1000;      // bytes of CD audio per position bar step
constexpr int kScopeFrames = 300;   // frames fetched a tick: one per pixel column and more
constexpr int kSampleScale = 328;   // sample units per pixel of the traces

const QColor kLime(0, 255, 0);
const QColor kGreen(0, 128, 0);
const QColor kAqua(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kFade(0, 0, 0, 143);  // black over the old picture leaves 112/255 of it

enum class Transport { Prev, Play, FastPlay, Pause, Stop, Next };

QPainterPath triangle(qreal left, qreal right) {
  QPainterPath p;
  p.moveTo(left, 4);
  p.lineTo(right, 10);
  p.lineTo(left, 16);
  p.closeSubpath();
  return p;
}

// The transport pictures, drawn here on a 20 × 20 grid at twice the resolution.
QIcon transportPicture(Transport kind) {
  QPainterPath path;
  switch (kind) {
    case Transport::Play:
      path = triangle(6, 16);
      break;
    case Transport::FastPlay:
      path = triangle(3, 10).united(triangle(10, 17));
      break;
    case Transport::Pause:
      path.addRect(5, 4, 3.5, 12);
      path.addRect(11.5, 4, 3.5, 12);
      break;
    case Transport::Stop:
      path.addRect(5, 5, 10, 10);
      break;
    case Transport::Next:
    case Transport::Prev:
      path = triangle(3, 9.5).united(triangle(9, 15.5));
      path.addRect(15, 4, 2, 12);
      if (kind == Transport::Prev) path = QTransform(-1, 0, 0, 1, 20, 0).map(path);
      break;
  }
  QPixmap pixmap(40, 40);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(2, 2);
  p.fillPath(path, kind == Transport::Play ? QColor(0, 110, 40) : QColor(48, 48, 48));
  p.end();
  pixmap.setDevicePixelRatio(2);
  return QIcon(pixmap);
}

}  // namespace

QStringList playerTrackItems(const TrackTable& table) {
  QStringList items;
  for (int row = 0; row < table.rowCount(); ++row) {
    QString item = table.cell(row, TrackTable::Title);
    const QString artist = table.cell(row, TrackTable::Artist).trimmed();
    if (!artist.isEmpty()) item += QStringLiteral(" (") + artist + QLatin1Char(')');
    items << item;
  }
  return items;
}

TCDPlayer::TCDPlayer(QWidget* parent)
    : QDialog(parent, kFixedDialogFlags | Qt::MSWindowsFixedSizeDialogHint) {
  setupUi(this);
  connect(PlayButton, &QToolButton::clicked, this, &TCDPlayer::PlayButtonClick);
  connect(StopButton, &QToolButton::clicked, this, &TCDPlayer::StopButtonClick);
  connect(PauseButton, &QToolButton::clicked, this, &TCDPlayer::PauseButtonClick);
  connect(NextButton, &QToolButton::clicked, this, &TCDPlayer::NextButtonClick);
  connect(PrevButton, &QToolButton::clicked, this, &TCDPlayer::PrevButtonClick);
  // activated: the user's choice only, not a selection made from code
  connect(TrackList, &QComboBox::activated, this, &TCDPlayer::TrackListChange);
  connect(OkButton, &QPushButton::clicked, this, &TCDPlayer::OkButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TCDPlayer::HelpButtonClick);
  connect(&Timer, &QTimer::timeout, this, &TCDPlayer::TimerTimer);
  FastPlayButton->installEventFilter(this);
  TrackPos->installEventFilter(this);
  FormCreate();
}

TCDPlayer::~TCDPlayer() {
  Timer.stop();
  BASS_StreamFree(Channel);
}

void TCDPlayer::FormCreate() {
  PrevButton->setIcon(transportPicture(Transport::Prev));
  PlayButton->setIcon(transportPicture(Transport::Play));
  FastPlayButton->setIcon(transportPicture(Transport::FastPlay));
  PauseButton->setIcon(transportPicture(Transport::Pause));
  StopButton->setIcon(transportPicture(Transport::Stop));
  NextButton->setIcon(transportPicture(Transport::Next));
  picture_ = QImage(gfx->minimumSize(), QImage::Format_RGB32);
  picture_.fill(Qt::black);
  gfx->setPixmap(QPixmap::fromImage(picture_));
  PlayTime->setText(SecondsToTimeText(0));
  setTrackPosMax(0);
  Timer.setInterval(50);
}

void TCDPlayer::setDisc(int drive, const TrackTable* table) {
  drive_ = drive;
  table_ = table;
}

void TCDPlayer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The ticks follow what plays and draw the window; hidden, nothing plays (closing stops the
  // stream) and the program sleeps.
  Timer.start();
  if (!event->spontaneous()) FormShow();  // not when the window system merely re-shows it
}

void TCDPlayer::hideEvent(QHideEvent* event) {
  Timer.stop();
  QDialog::hideEvent(event);
}

void TCDPlayer::done(int result) {
  FormClose();
  QDialog::done(result);
}

bool TCDPlayer::eventFilter(QObject* watched, QEvent* event) {
  // The second click of a double click comes as its own event; it presses all the same.
  const bool press =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if (watched == FastPlayButton && press) FastPlayButtonMouseDown();
  if (watched == FastPlayButton && release) FastPlayButtonMouseUp();
  if (watched == TrackPos && press) TrackPosMouseDown();
  if (watched == TrackPos && release) TrackPosMouseUp();
  return QDialog::eventFilter(watched, event);
}

void TCDPlayer::FormShow() {
  TrackList->clear();
  if (table_) TrackList->addItems(playerTrackItems(*table_));
  if (TrackList->count() == 0) {
    Dialogs::instance().message(tr("Нет аудио-данных"));
    // Queued: a dialog closed while it is still being shown would leave exec() waiting.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  TrackList->setCurrentIndex(0);
  showTrackNo();
}

void TCDPlayer::FormClose() { StopButtonClick(); }

void TCDPlayer::PlayButtonClick() {
  if (BASS_ChannelIsActive(Channel) == BASS_ACTIVE_PAUSED) {
    BASS_ChannelResume(Channel);
    return;
  }
  StopButtonClick();
  Channel = BASS_CD_StreamCreate(drive_, TrackList->currentIndex(), BASS_STREAM_PLAY);
  if (Channel == 0) {
    Dialogs::instance().error(tr("Ошибка воспроизведения"));
    close();
  }
  TrackPos->setValue(0);
  setTrackPosMax(static_cast<qint64>(BASS_StreamGetLength(Channel) / kBarUnit));
  BASS_StreamPlay(Channel, true, 0);
  showTrackNo();
}

void TCDPlayer::StopButtonClick() {
  BASS_StreamFree(Channel);
  TrackPos->setValue(0);
  setTrackPosMax(0);
}

void TCDPlayer::PauseButtonClick() {
  switch (BASS_ChannelIsActive(Channel)) {
    case BASS_ACTIVE_PLAYING:
      BASS_ChannelPause(Channel);
      break;
    case BASS_ACTIVE_PAUSED:
      BASS_ChannelResume(Channel);
      break;
    default:
      break;
  }
}

void TCDPlayer::NextButtonClick() { stepTrack(+1); }

void TCDPlayer::PrevButtonClick() { stepTrack(-1); }

void TCDPlayer::stepTrack(int delta) {
  const int index = TrackList->currentIndex() + delta;
  if (index >= 0 && index < TrackList->count()) {
    TrackList->setCurrentIndex(index);
    if (BASS_ChannelIsActive(Channel) != BASS_ACTIVE_STOPPED) {
      BASS_StreamFree(Channel);
      PlayButtonClick();
    }
  }
  showTrackNo();
}

void TCDPlayer::TrackListChange() {
  StopButtonClick();
  PlayButtonClick();
}

void TCDPlayer::FastPlayButtonMouseDown() {
  BASS_ChannelSetAttributes(Channel, kFastRate, kKeep, kKeepPan);
}

void TCDPlayer::FastPlayButtonMouseUp() {
  BASS_ChannelSetAttributes(Channel, kNormalRate, kKeep, kKeepPan);
}

void TCDPlayer::TrackPosMouseDown() { Dragging = true; }

void TCDPlayer::TrackPosMouseUp() {
  BASS_ChannelSetPosition(Channel, static_cast<QWORD>(TrackPos->value()) * kBarUnit);
  Dragging = false;
}

void TCDPlayer::OkButtonClick() {
  StopButtonClick();
  close();
}

void TCDPlayer::HelpButtonClick() { showHelpContext(kHelpContext); }

void TCDPlayer::showTrackNo() {
  TrackNo->setText(
      QStringLiteral("%1/%2").arg(TrackList->currentIndex() + 1).arg(TrackList->count()));
}

void TCDPlayer::setTrackPosMax(qint64 max) {
  TrackPos->setMaximum(static_cast<int>(std::clamp<qint64>(max, TrackPos->minimum() + 1, INT_MAX)));
}

void TCDPlayer::TimerTimer() {
  // A message box opened by the previous tick (a track that cannot be played) runs its own
  // event loop; ticks meanwhile would advance the track a second time.
  if (ticking_) return;
  ticking_ = true;

  const DWORD state = BASS_ChannelIsActive(Channel);
  int16_t frames[kScopeFrames * 2];
  int count = 0;
  if (state == BASS_ACTIVE_PLAYING)
    count = std::max(0, BASS_ChannelGetData(Channel, frames, sizeof frames)) / 4;
  drawScope(state, frames, count);

  PlayTime->setText(state != BASS_ACTIVE_STOPPED
                        ? BytesToTimeText(static_cast<int64_t>(BASS_ChannelGetPosition(Channel)))
                        : SecondsToTimeText(0));

  QString status;
  switch (state) {
    case BASS_ACTIVE_STOPPED:
      TrackPos->setEnabled(false);
      if (TrackPos->value() < 1) {
        status = tr("Остановлено");
        if (!Dragging) TrackPos->setValue(0);
      } else {
        // Stop leaves the bar at 0; a bar above 0 means the track played to its end.
        NextButtonClick();
        PlayButtonClick();
      }
      break;
    case BASS_ACTIVE_PLAYING:
      TrackPos->setEnabled(true);
      status = tr("Воспроизведение");
      BASS_ChannelSetAttributes(Channel, kKeep, Volume->value(), kKeepPan);
      if (!Dragging)
        TrackPos->setValue(static_cast<int>(BASS_ChannelGetPosition(Channel) / kBarUnit));
      break;
    case BASS_ACTIVE_STALLED:
      status = tr("Ожидание данных");
      break;
    case BASS_ACTIVE_PAUSED:
      status = tr("Приостановлено");
      break;
  }
  drawStatus(status);
  gfx->setPixmap(QPixmap::fromImage(picture_));
  ticking_ = false;
}

void TCDPlayer::drawScope(DWORD state, const int16_t* frames, int count) {
  const int w = picture_.width();
  const int h = picture_.height();
  const int mid = (h - 1) / 2;
  QPainter p(&picture_);
  // Blending rather than clearing leaves a short fading trail of the earlier traces.
  p.fillRect(QRect(1, 1, w - 2, h - 2), kFade);
  p.setPen(kLime);
  p.drawRect(0, 0, w - 1, h - 1);
  p.setPen(kGreen);
  p.drawLine(1, mid, w - 2, mid);
  if (state != BASS_ACTIVE_PLAYING) return;
  // Frame x at column x, from x = 1 on; positive samples go down. Lines beyond the box are
  // cut off by the painter. Only the frames delivered are drawn.
  const int columns = std::min(w - 1, count - 1);
  for (int channel = 0; channel < 2; ++channel) {
    QPolygon trace;
    trace << QPoint(0, mid);
    for (int x = 1; x <= columns; ++x)
      trace << QPoint(x, mid + frames[2 * x + channel] / kSampleScale);
    p.setPen(channel == 0 ? kAqua : kYellow);
    p.drawPolyline(trace);
  }
}

void TCDPlayer::drawStatus(const QString& text) {
  QPainter p(&picture_);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(10);
  p.setFont(font);
  p.setPen(kLime);
  p.drawText(picture_.rect().adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
}
