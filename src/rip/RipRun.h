#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/FinalReport.h"
#include "base/TrackTable.h"
#include "cd/TrackCapture.h"
#include "cddb/AccurateRip.h"
#include "rip/RipLists.h"
#include "rip/RunSettings.h"
#include "tags/TrackTags.h"
#include "wave/WaveProcessor.h"

class FileEncoder;

// What the user sees of a run: the main window hidden while it goes, one stage window at a
// time with its total bar, and the stage's Cancel.
class RipView {
 public:
  enum Stage { Capture, Processing, Compression };

  virtual ~RipView() = default;

  virtual void hideMain() {}
  virtual void showMain() {}
  // Lets pending user-interface work run (Cancel buttons, repaints, timers).
  virtual void processMessages() {}

  // A stage window: showing it sets its outcome to OK and its total bar to 0 of total. An
  // empty caption keeps the window's own.
  virtual void showStage(Stage s, const QString& caption, int total) = 0;
  virtual void closeStage(Stage s) = 0;
  virtual bool stageCancelled(Stage s) = 0;
  virtual void cancelStage(Stage s) = 0;
  virtual void advanceStage(Stage s) = 0;
};

// The work of the stages: the engines that capture, process and compress, and the disk
// they write to.
class RipStages {
 public:
  virtual ~RipStages() = default;

  // Captures a track into a WAVE file. The run puts a failure into the report; a front end
  // with windows may also show it in a box. May raise.
  virtual CaptureOutcome CaptureTrack(int drive, int track, const QString& wavePath) = 0;
  // Processes a captured WAVE file in place with settings (the run's, for this track); with
  // copyReady, gives it the processed copy made ahead (processWaveCopy). May raise.
  virtual void ProcessFile(const QString& wavePath, int32_t leadSilenceEnd,
                           int32_t tailSilenceStart, double levelFactor,
                           const WaveProcessSettings& settings, bool copyReady) = 0;
  // Compresses inputs[j] into outputs[j] for every j, in the run's output number `output`
  // (RunSettings::outputs order); the status of each output file.
  virtual std::vector<EncodeStatus> EncodeAll(size_t output, const QStringList& inputs,
                                              const QStringList& outputs) = 0;
  // The encoder EncodeAll will run for the first output, set up as it will be then, so that
  // the run can hand it the files it captures at once (RipAhead); null: nothing is
  // compressed ahead.
  virtual FileEncoder* encoderAhead() = 0;

  // Free bytes of the file system holding folder (or its nearest existing parent); -1 when
  // it cannot be told.
  virtual int64_t freeSpace(const QString& folder);
};

// Where a ripping run meets its front end: the main window with its three stage windows, or
// the command line with a terminal. The run itself (RunRip) is the same for both.
struct RipFrontEnd {
  RipView& view;
  RipStages& stages;
  const RunSettings& settings;  // the run's choices, the same the stages were made with
};

struct ResumePlan;

// One ripping run of the ticked rows of table from drive into folder: capture, processing,
// compression, tags, deletion, every step in report. Returns the lists it worked with. A
// resumed run (resume) also tags the kept tracks' files again, tells why it rips again the
// tracks it does not keep, and writes the log and playlist of the whole album.
RipLists RunRip(const QString& folder, int drive, TrackTable& table, const RipFrontEnd& ui,
                FinalReport& report, const ResumePlan* resume = nullptr);

// Writes the ID3v1 and ID3v2 tags (as v1 and v2 ask) of tags into the MP3 file `file` (the
// file of mp3Path, or its part file), as the run's tagging of an ID3 output does; ID3v1 takes
// the texts and the number, ID3v2 the ISRC, the identifiers and the rip's proof too. Each
// failure is an error line of report that names mp3Path (and why, when the system told). With
// pump, the file is written aside while pump keeps a window answering. False when a tag could
// not be written.
bool writeTrackTags(const TrackTags& tags, const QString& file, const QString& mp3Path, bool v1,
                    bool v2, FinalReport& report, const std::function<void()>& pump = {});
// The tags of the table's row with what the disc tells of its track (its ISRC).
TrackTags discTrackTags(const TrackTable& table, const DiscDetails& disc, int row);

// path, or, when an earlier track of the run already has it (two tracks of one title under a
// scheme without numbers), path with " (2)", " (3)" … before its extension, so that no track
// overwrites another.
QString uniqueInRun(const QString& path, const QStringList& taken);

// The WAVE path of a track's file: same base name, ".wav", in a "WAV" subfolder beside it.
QString wavePathFor(const QString& trackPath);

// Runs encoder over its lists so that a file that cannot be compressed is reported (its error
// text as an error line) and the files after it are still compressed. Stops when cancelled()
// turns true. failed, when given, learns of each file given up (its index in the lists), so a
// front end can count it as done as OnEndFile counts the others. The encoder's lists and
// events are as they were afterwards.
std::vector<EncodeStatus> encodeEach(FileEncoder& encoder, FinalReport& report,
                                     const std::function<bool()>& cancelled,
                                     const std::function<void(qsizetype index)>& failed = {});
