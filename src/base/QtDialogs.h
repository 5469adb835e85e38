#pragma once

#include <QWidget>

#include "base/Dialogs.h"

// Real message boxes, questions and the folder browser, owned by the active window. Each box
// carries the icon of its kind, and stays above any window that stays on top (the splash at
// start-up), so that a message never hides under it.
class QtDialogs : public Dialogs {
 public:
  void message(const QString& text) override;
  void error(const QString& text) override;
  void warning(const QString& caption, const QString& text) override;
  bool question(const QString& title, const QString& text) override;
  QString browseFolder(const QString& caption, const QString& startFolder) override;
  QString browseImage(const QString& caption, const QString& startFolder) override;
};

// Ends every modal window open now, innermost first, each as Esc would; one that refuses (the
// report window takes only OK) is hidden, which ends it too. Each returns to the code that
// opened it, which goes on as after Esc.
void dismissModalWindows();
