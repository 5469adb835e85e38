#pragma once

#include <QString>

// The one data file a CUE sheet names in its `FILE "name" BINARY` line: the file a disc image
// reads its sectors from. Real rips name it freely ("CDImage.bin", "Album (Disc 1).bin"); it
// is taken from the sheet's own folder only.
struct CueImageFile {
  QString path;   // the file's canonical path; empty with a fault
  QString fault;  // what is missing or not supported, as the user is told
};

// Reads the sheet at cuePath. A fault when it names no file, several files, a file of another
// type than BINARY (the WAVE files of a per-track rip), a file outside its folder (an absolute
// name, "..", a link that leads out), a file that is not there or not a regular file.
CueImageFile cueImageFile(const QString& cuePath);
