#include "base/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {
QWidget* owner() { return QApplication::activeWindow(); }
const QString kTitle = QStringLiteral("Velkor!");
}  // namespace

void QtDialogs::message(const QString& text) { QMessageBox::information(owner(), kTitle, text); }

void QtDialogs::error(const QString& text) { QMessageBox::critical(owner(), kTitle, text); }

bool QtDialogs::question(const QString& title, const QString& text) {
  return QMessageBox::question(owner(), title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

QString QtDialogs::browseFolder(const QString& caption, const QString& startFolder) {
  // Without a folder to start at, the browser starts at the top of the user's files.
  return QFileDialog::getExistingDirectory(owner(), caption,
                                           startFolder.isEmpty() ? QDir::homePath() : startFolder,
                                           QFileDialog::ShowDirsOnly);
}
