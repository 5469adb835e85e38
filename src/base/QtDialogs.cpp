/*
 * Shows the program's message boxes and file browsers over the active window and can end whatever
 * modal windows are open. The four box methods go through showBox, which blocks until the user
 * answers.
 */
#include "base/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// Null while none of the program's windows is active; the box then has no parent.
QWidget* owner() { return QApplication::activeWindow(); }
const QString kTitle = QStringLiteral("Velkor!");

bool stayOnTopShown() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
  return false;
}

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, text, buttons, owner());
  // Set before exec shows the box, as changing the flags of a visible window hides it.
  if (stayOnTopShown()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void QtDialogs::message(const QString& text) {
  showBox(QMessageBox::Information, kTitle, text, QMessageBox::Ok);
}

void QtDialogs::error(const QString& text) {
  showBox(QMessageBox::Critical, kTitle, text, QMessageBox::Ok);
}

void QtDialogs::warning(const QString& caption, const QString& text) {
  showBox(QMessageBox::Warning, caption, text, QMessageBox::Ok);
}

bool QtDialogs::question(const QString& title, const QString& text) {
  // Esc and closing the box count as No, so only a click on Yes, or its key, gives true.
  return showBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

// Empty when the user cancels, as with browseImage.
QString QtDialogs::browseFolder(const QString& caption, const QString& startFolder) {
  // Without a folder to start at, the browser starts at the top of the user's files.
  return QFileDialog::getExistingDirectory(owner(), caption,
                                           startFolder.isEmpty() ? QDir::homePath() : startFolder,
                                           QFileDialog::ShowDirsOnly);
}

QString QtDialogs::browseImage(const QString& caption, const QString& startFolder) {
  return QFileDialog::getOpenFileName(
      owner(), caption, startFolder.isEmpty() ? QDir::homePath() : startFolder,
      QCoreApplication::translate("QtDialogs", "Изображения JPEG и PNG (*.jpg *.jpeg *.png)"));
}

void dismissModalWindows() {
  // Bounded: a window that kept coming back would otherwise hold the caller for ever.
  for (int i = 0; i < 32; ++i) {
    // Asked anew each round: once the innermost window is gone, the one beneath it becomes the
    // active modal window.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) break;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
    // Still active means that it refused to close. Hiding a dialog ends its exec. The pointer is
    // compared first, so a window that is gone is not touched.
    if (QApplication::activeModalWidget() == modal) modal->hide();
  }
}
