#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "base/Dialogs.h"

// Installed for the lifetime of a test: records every message, error and question, answers
// questions and folder and image browsers from queues (no by default, cancel by default).
class DialogRecorder : public Dialogs {
 public:
  DialogRecorder();
  ~DialogRecorder() override;

  void message(const QString& text) override { messages << text; }
  void error(const QString& text) override { errors << text; }
  void warning(const QString& caption, const QString& text) override {
    warnings << caption + QLatin1Char('|') + text;
  }
  bool question(const QString& title, const QString& text) override;
  QString browseFolder(const QString& caption, const QString& startFolder) override;
  QString browseImage(const QString& caption, const QString& startFolder) override;

  QStringList messages;
  QStringList errors;
  QStringList warnings;   // "caption|text"
  QStringList questions;  // "title|text"
  QStringList browses;    // "caption|start folder", of folders and of images
  std::deque<bool> answers;
  std::deque<QString> folders;
  std::deque<QString> images;

 private:
  Dialogs* previous_;
};
