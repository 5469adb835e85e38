#pragma once

#include <QPlainTextEdit>

// The report's text: its lines as written, the error lines marked by a tinted background and
// an icon in a margin at their left, in colours made from the palette so that they read in
// light and dark styles alike.
class ReportMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ReportMemo(QWidget* parent = nullptr);

  // Appends line, marked when it is an error line.
  void appendLine(const QString& line, bool error);
  // Scrolls to the first error line and puts the cursor there; false when there is none.
  bool showFirstError();
  // The colours of an error line: its text and its background.
  QColor errorText() const;
  QColor errorBackground() const;
  // The width of the margin that holds the error icons.
  int marginWidth() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  class Margin;
  void paintMargin(QPaintEvent* e);
  void mark(QTextBlock block, bool error);
  // Marks every error line again (the palette changed).
  void remark();

  Margin* margin_;
};
