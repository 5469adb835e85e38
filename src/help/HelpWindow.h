#pragma once

#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "ui_HelpWindow.h"

class QHelpEngine;

// The help window: the help file's contents and index on the left, its pages on the right.
// It opens where it was last (centred the first time); Esc closes it.
// Its help engine keeps a private collection in a temporary folder, so nothing of the user's
// is written and two running programs never share one.
class HelpWindow : public QWidget, private Ui::HelpWindow {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner = nullptr);
  ~HelpWindow() override;

  // Loads a compiled help file; false when it is missing or not a help file.
  bool open(const QString& qchFile);
  QString helpFile() const { return helpFile_; }

  // The contents, with the first page when none is shown yet.
  void showContents();
  // The index, filtered by keyword, with the page of the entry it lands on.
  void showIndex(const QString& keyword);
  // The page of a keyword id (a context number); the contents when the file has no such id.
  void showIdentifier(const QString& id);
  // A page given by its path inside the help file ("main.html", "cddb.html#proxy").
  void showTopic(const QString& page);

  QUrl currentPage() const { return Page->source(); }
  // Makes the window owner's (null: its own); shown again, it keeps its place on screen.
  void setOwner(QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showPage(const QUrl& url);
  // Notes where the window is, by its frame, for the next one to open there.
  void rememberPlace();
  // Marks the page shown in the contents tree.
  void syncContents(const QUrl& page);
  void filterIndex(const QString& keyword, bool openEntry);

  QTemporaryDir collectionDir_;
  QHelpEngine* engine_ = nullptr;  // child of this window
  QString helpFile_;
  QUrl homePage_;
  bool indexReady_ = false;
  QString pendingKeyword_;  // a keyword request that came before the index was built
  bool pendingOpen_ = false;
};
