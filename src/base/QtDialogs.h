#pragma once

#include <QWidget>

#include "base/Dialogs.h"

// Real message boxes, questions and the folder browser, owned by the active window.
class QtDialogs : public Dialogs {
 public:
  void message(const QString& text) override;
  void error(const QString& text) override;
  bool question(const QString& title, const QString& text) override;
  QString browseFolder(const QString& caption, const QString& startFolder) override;
};
