#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <optional>

#include "ui_CDDriveInfoForm.h"

// The search for a drive's read offset, which lives above this layer: the application hands
// it down. Called on the window's thread with the drive (where it reads the settings), it
// gives the search, which then runs on a thread of its own: it sets percent (0 to 100) as it
// goes, stops soon after cancel is set, and gives the offset found (none when it found none)
// with the sentence that tells the outcome.
struct OffsetFound {
  std::optional<int> offset;
  QString text;
};
using OffsetSearch =
    std::function<OffsetFound(std::atomic<int>& percent, const std::atomic<bool>& cancel)>;
using OffsetFinder = std::function<OffsetSearch(int drive)>;
// The sentence telling the drive's offset in a list of drives' offsets, for the drive's
// description; empty when the list does not name it. Handed down like the finder.
using ListedOffsetText = std::function<QString(const QString& description)>;

// What the audio library reports about the main window's current drive: its capabilities,
// door, lock, read speed and cache; and the drive's read offset, which OK keeps in the
// settings file, with a button that finds it when a finder was handed down. Refilled every
// time it is shown.
class TDriveInfo : public QDialog, private Ui::TDriveInfo {
  Q_OBJECT

 public:
  // currentDrive gives the main window's current drive (-1 when none is selected).
  explicit TDriveInfo(std::function<int()> currentDrive, QWidget* parent = nullptr);
  // Shows the button that finds the read offset.
  void setOffsetFinder(OffsetFinder finder);
  // Shows, under the field, what a list of drives' offsets says of the drive.
  void setListedOffset(ListedOffsetText listed);

 public slots:
  void FormShow();
  void OkButtonClick();
  void HelpButtonClick();
  // Runs the search (the button reads "Отмена" meanwhile), or cancels the one running.
  void FindOffsetButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  // While a search runs, closing the window cancels it first.
  void reject() override;

 private:
  // The list's sentence on the drive shown, or nothing.
  void showListedOffset();
  // A capability row's text, "Да" or "Нет".
  static QString yesNo(bool on);

  std::function<int()> currentDrive_;
  QString description_;  // of the drive shown; empty for none
  int drive_ = -1;
  OffsetFinder finder_;
  ListedOffsetText listed_;
  bool searching_ = false;
  std::atomic<bool> cancel_{false};
};
