#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "cd/DiscDetails.h"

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

// The length in sectors of each track's `PREGAP mm:ss:ff` line (silence the data file does not
// hold), by track in the sheet's order; 0 for a track without one (or with a time that is none).
// Empty when the sheet cannot be read.
std::vector<int32_t> cuePregaps(const QString& cuePath);

// One track of a sheet written for an album ripped to a file per track.
struct CueSheetTrack {
  int number = 1;  // on the disc, from 1; 0 for the hidden audio before track 1
  QString file;    // its file, relative to the sheet
  QString title, performer;
  TrackDetails details;
  int32_t sectors = 0;  // its length on the disc: from its start to the next track's
};
struct CueSheetAlbum {
  QString performer, title, catalog;
  QString fileType;                   // of every FILE line: "WAVE" or "MP3"
  std::vector<CueSheetTrack> tracks;  // in disc order
};
// The sheet of album: one FILE per track. A track's pregap lies at the end of the file
// before it (its INDEX 00 there, as rippers append gaps to the previous track) when that
// file holds the track before it; the hidden audio before track 1 is such a file. Without
// it, track 1's pregap is told as PREGAP (silence the files do not hold).
QString cueSheetText(const CueSheetAlbum& album);
