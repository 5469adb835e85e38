#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "base/FinalReport.h"
#include "base/TrackTable.h"
#include "rip/RipLists.h"
#include "rip/RunLogContext.h"
#include "rip/RunSettings.h"
#include "wave/WaveProcessor.h"

class IniFile;

// Reads section "Log" of the settings file, with its defaults.
RunLogSettings readRunLogSection(const IniFile& ini);

// A track an earlier run finished, which a resumed run keeps instead of ripping it again.
struct KeptTrack {
  int row = 0;
  QStringList paths;      // its file of each output, in RunSettings::outputs order
  QStringList logLines;   // its lines in the earlier log, from "Дорожка NN" on
  bool accurate = false;  // AccurateRip confirmed it, as those lines say
};

// Writes the log "<artist> - <album>.log" (UTF-8) and the playlist "<artist> - <album>.m3u8"
// of the album: the tracks' files (of the run's first output, or their WAVE files when it
// writes none; encoded by output and list index as the run left them) and the kept tracks'
// files, in disc order, into the folder of the first one written; each through a part file
// and a rename. Paths in the playlist are relative to it; the log names each file by its whole
// path. The log tells the program, the drive, the disc with its TOC and names, each track's
// files, checksums and outcome (a kept track its lines of the earlier log, marked as kept),
// whether the run was stopped and what AccurateRip did not confirm, and ends with the whole
// report and its own SHA-256 (logSealHolds). A file that cannot be written is an error line of
// report.
void writeRunLog(int drive, const TrackTable& table, const RipLists& l,
                 const OutputStatuses& encoded, const std::vector<KeptTrack>& kept,
                 const RunLogContext& context, bool stopped, FinalReport& report);

// Whether bytes end in the line a log is sealed with, "SHA-256: " and the SHA-256 of every byte
// above it: a log as it was written, not changed since.
bool logSealHolds(const QByteArray& bytes);

// One track of an album's files, in disc order: a track of this run (k), or a kept one.
struct AlbumTrack {
  int row;
  QString path;
  int k = -1;  // its run index; -1 for a kept track
  const KeptTrack* kept = nullptr;
  bool written = false;  // its file is whole under its name
};
// The album's tracks in the files of one output (RunSettings::outputs order) with that
// output's statuses, or in their WAVE files when the run writes no output: the tracks this run
// handed on, and the kept ones.
std::vector<AlbumTrack> albumTracks(const RipLists& l, size_t output,
                                    const std::vector<EncodeStatus>& encoded,
                                    const std::vector<KeptTrack>& kept);
// The base of the album's log, playlist and cue sheet (runLogBase) from its first written
// track (after a stop that wrote none, its first track); empty when there is no track.
QString albumFileBase(const TrackTable& table, const std::vector<AlbumTrack>& tracks);

// Writes text (UTF-8) as path's part file, then renames it over path; the system's error
// number when either fails, else 0.
int writeWholeText(const QString& path, const QString& text);

// The settings lines of a run writing outputs, as the log shows them.
QStringList runSettingsLines(const RunSettings& settings, const std::vector<RunOutput>& outputs);
// What the log of a run with settings tells beyond its lists.
RunLogContext runLogContext(const RunSettings& settings);

// The log's path without its extension, for the album whose first track is row of table with
// its file at path: "<folder of path>/<artist> - <album>".
QString runLogBase(const TrackTable& table, int row, const QString& path);

// An earlier log read back: whether it was written from the same disc with the same settings,
// and the tracks it shows finished without an error, by track number (from 1).
struct EarlierLog {
  bool found = false;  // a log of ours was there
  bool sameDiscAndSettings = false;
  struct Track {
    QString path;           // the file's whole path, as the log names it
    QStringList logLines;   // marked as kept, in the running language
    bool accurate = false;  // AccurateRip confirmed it
  };
  std::map<int, Track> finished;
};
// Reads the log at path as a log of drive's disc ripped with settings would be, written in
// any of the program's languages (a track it kept from an earlier log in another). Nothing (no
// track finished) when it is missing, no regular file (a symbolic link is never followed) or
// not one of ours. Installs each language's catalogues in turn (inEachLanguage).
EarlierLog readEarlierLog(const QString& path, int drive, const RunSettings& settings);
