#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "cd/ReadOffset.h"
#include "cddb/AccurateRip.h"
#include "cddb/CoverArt.h"
#include "cddb/DiscCandidate.h"
#include "encode/Loudness.h"
#include "encode/OutputChoice.h"
#include "encode/OutputFormat.h"
#include "flac/FlacSettings.h"
#include "mp3/LameSettings.h"
#include "opus/OpusSettings.h"
#include "rip/RunLogContext.h"
#include "tags/TrackTags.h"
#include "wave/WaveProcessor.h"

class IniFile;

// How the run's drive reads, as the settings file keeps it per drive.
struct DriveReading {
  int readOffset = 0;  // samples, undone by the capture
  int speed = 0;       // x, set as each capture starts; 0 is the drive's top speed
  DriveSecurity security;
  bool ripHiddenTrack = true;  // the hidden track before track 1, ripped as track 00
};

// The drive reading the settings file keeps for drive.
DriveReading readDriveReading(const IniFile& ini, int drive);

// One output format of a run and what its files get.
struct RunOutput {
  std::shared_ptr<const OutputFormat> format;
  QString description;  // for the log: "MP3 128kbit/s стерео"
  int threads = 0;      // files encoded at once; 0 = as many as the machine has cores
  // ID3 outputs: the tag versions written (neither: the files are not tagged).
  bool id3v1 = false;
  bool id3v2 = false;
  // Encoded from the capture as it is, before the processing changes it (the FLAC archive).
  bool unprocessed = false;
  bool tagged() const { return format->tagKind() == TagKind::VorbisComments || id3v1 || id3v2; }
  // The output of outputs (this one or an earlier one) whose encoder measures the loudness of
  // the audio this one is given: the first given the same audio.
  size_t measuredBy(const std::vector<RunOutput>& outputs) const {
    size_t first = 0;
    while (outputs[first].unprocessed != unprocessed) ++first;
    return first;
  }
};

// Every choice of a run, read once as it starts; the front ends override fields of it (the
// windows from their controls, the command line from its flags) and the run reads nothing else.
struct RunSettings {
  DriveReading reading;
  bool useWav = true;  // the processing
  WaveProcessSettings wave;
  bool useMp3 = true;  // whether the run compresses at all (into the formats chosen)
  OutputChoice formats;
  LameSettings mp3;  // the MP3 output, the tags of its files and the WAVE files' deletion
  FlacSettings flac;
  OpusSettings opus;
  int scheme = 0;
  // None: the run checks nothing against AccurateRip.
  std::optional<AccurateRipCheck> accurateRip;
  // None: the run writes no log or playlist.
  std::optional<RunLogSettings> log;
  QString program;  // who writes the log: "velkor-cli 1.21"
  // Where the names came from: the lookup's identifiers for the tags (empty: typed).
  ReleaseIds release;
  NamesSource namesSource;  // for the log
  // What the encoders measure of each file's loudness as they encode it, for ReplayGain and
  // R128 tags and the log; none: nothing is measured.
  std::shared_ptr<LoudnessBook> loudness;
  // The album's front cover: where it goes, the proxy it is fetched through, and a user's own
  // image, read whole (empty: the Cover Art Archive's for a MusicBrainz release).
  CoverSettings cover;
  CddbConnection coverConnection;
  QByteArray coverImage;
  // A stop keeps the run's finished work: every output file that is whole (one compressed
  // ahead during the capture too) is tagged and takes its name, and the log and playlist are
  // written, so that a resumed run starts from them (the command line's stop signals). Without
  // it, a stop leaves what the stopped phase left, as the windows' Cancel does.
  bool stopKeepsWholeFiles = false;

  // The output formats the run writes, in order MP3, FLAC, Opus of those chosen (none when it
  // compresses nothing). The first one names the tracks' files and is worked ahead during the
  // capture. With loudness, their streams measure each file they encode.
  std::vector<RunOutput> outputs() const;
  // Whether a WAVE file goes once every output of its track is whole.
  bool deleteWaves() const { return mp3.deleteWavs; }

 private:
  // The outputs as their encoders alone make them.
  std::vector<RunOutput> encodedOutputs() const;
};

// The AccurateRip check as the settings file holds it, with the CDDB settings' proxy.
AccurateRipCheck loadAccurateRipCheck(const IniFile& ini);

// [Loudness] Enabled: whether a run measures loudness (on when the key is missing).
bool readLoudnessEnabled(const IniFile& ini);

// Reads every choice of a run from the settings file, the drive reading of drive included.
RunSettings loadRunSettings(const IniFile& ini, int drive);
