#pragma once

#include <QString>
#include <QStringList>

#include "cd/ReadOffset.h"

// Section "Log" of the settings file: after a run that wrote MP3 files, a log of the rip and
// a playlist of its files beside the first of them.
struct RunLogSettings {
  bool writeLog = true;
  bool writePlaylist = true;
};

// What the log tells beyond the run's lists: who wrote it, and with which settings.
struct RunLogContext {
  RunLogSettings settings;
  QString program;            // "velkor-cli 1.21"
  QStringList settingsLines;  // the processing and encoder settings, one a line
  bool processed = false;     // the processing changed the files after the capture
  bool deEmphasised = false;  // and undid the pre-emphasis of the tracks the disc flags
  int readOffset = 0;
  int speed = 0;  // x; 0 the drive's top speed
  DriveSecurity security;
  QString namesSource;  // where the names came from, as the log says it
  // Per output (RunSettings::outputs order): its files hold the audio as captured.
  QList<bool> asCaptured;
};
