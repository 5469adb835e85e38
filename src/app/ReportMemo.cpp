/*
 * Shows report lines and keeps each line's error flag in its text block's user state. Appending a
 * line sets the flag and the colours together, and the side margin later reads the same flag to
 * place its icons. The colours are stored in the blocks, so a palette or style change has to go
 * through the flagged blocks and colour them again.
 */
#include "app/ReportMemo.h"

#include <QPainter>
#include <QStyle>
#include <QTextBlock>

namespace {
// A block's user state that marks an error line.
constexpr int kErrorLine = 1;
constexpr int kIconGap = 2;  // pixels on each side of a margin icon

// Each channel moves from a to b by part: red over white at 0.25 keeps red at 255 and brings green
// and blue to about 191.
QColor mixed(const QColor& a, const QColor& b, double part) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - part) + b.redF() * part),
                          static_cast<float>(a.greenF() * (1 - part) + b.greenF() * part),
                          static_cast<float>(a.blueF() * (1 - part) + b.blueF() * part));
}
}  // namespace

class ReportMemo::Margin : public QWidget {
 public:
  explicit Margin(ReportMemo* memo) : QWidget(memo), memo_(memo) {}

 protected:
  // Painting goes back to the memo because the block geometry it needs is protected in
  // QPlainTextEdit.
  void paintEvent(QPaintEvent* e) override { memo_->paintMargin(e); }

 private:
  ReportMemo* memo_;
};

ReportMemo::ReportMemo(QWidget* parent) : QPlainTextEdit(parent), margin_(new Margin(this)) {
  setViewportMargins(marginWidth(), 0, 0, 0);
  // A scroll shifts the pixels already drawn by dy; any other update repaints just the rows that
  // changed.
  connect(this, &QPlainTextEdit::updateRequest, margin_, [this](const QRect& rect, int dy) {
    if (dy)
      margin_->scroll(0, dy);
    else
      margin_->update(0, rect.y(), margin_->width(), rect.height());
  });
}

int ReportMemo::marginWidth() const {
  return style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 2 * kIconGap;
}

QColor ReportMemo::errorText() const { return palette().color(QPalette::Text); }

QColor ReportMemo::errorBackground() const {
  // A quarter of red over the text's own background: pink on white, dark red on black; the
  // text's colour keeps its contrast over both.
  return mixed(palette().color(QPalette::Base), QColor(Qt::red), 0.25);
}

void ReportMemo::mark(QTextBlock block, bool error) {
  // -1 is the state Qt gives a block that was never marked.
  block.setUserState(error ? kErrorLine : -1);
  QTextCursor cursor(block);
  QTextBlockFormat format;
  QTextCharFormat text;
  if (error) {
    format.setBackground(errorBackground());
    text.setForeground(errorText());
  }
  // For a plain line both formats are empty, which clears any tint the block took over from the
  // line before.
  cursor.setBlockFormat(format);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.setCharFormat(text);
}

void ReportMemo::appendLine(const QString& line, bool error) {
  appendPlainText(line);
  mark(document()->lastBlock(), error);
}

void ReportMemo::remark() {
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    if (b.userState() == kErrorLine) mark(b, true);
}

bool ReportMemo::showFirstError() {
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    if (b.userState() == kErrorLine) {
      setTextCursor(QTextCursor(b));
      centerCursor();
      return true;
    }
  return false;
}

void ReportMemo::resizeEvent(QResizeEvent* e) {
  QPlainTextEdit::resizeEvent(e);
  const QRect r = contentsRect();
  // The margin covers the strip that setViewportMargins keeps free, and its top matches the
  // viewport's.
  margin_->setGeometry(r.left(), r.top(), marginWidth(), r.height());
}

void ReportMemo::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) {
    setViewportMargins(marginWidth(), 0, 0, 0);
    remark();
  }
}

void ReportMemo::paintMargin(QPaintEvent* e) {
  QPainter painter(margin_);
  painter.fillRect(e->rect(), palette().color(QPalette::Base));
  const int size = marginWidth() - 2 * kIconGap;
  const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
  for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
    // contentOffset turns document positions into viewport ones, which are also the margin's rows.
    const QRectF line = blockBoundingGeometry(b).translated(contentOffset());
    // Blocks run downwards, so nothing after this one can need painting.
    if (line.top() > e->rect().bottom()) break;
    if (b.userState() != kErrorLine || line.bottom() < e->rect().top()) continue;
    // Centred on the whole block, wrapped rows included: top 100, height 20 and a 16 pixel icon
    // give 102.
    const int top = static_cast<int>(line.top() + (line.height() - size) / 2);
    icon.paint(&painter, kIconGap, top, size, size);
  }
}
