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
#include "rip/RunLogContext.h"
#include "wave/WaveProcessor.h"

class TLameCoder;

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
  // Processes a captured WAVE file in place; with copyReady, gives it the processed copy made
  // ahead (processWaveCopy). May raise.
  virtual void ProcessFile(const QString& wavePath, int32_t leadSilenceEnd,
                           int32_t tailSilenceStart, double levelFactor, bool copyReady) = 0;
  // The processing settings in force.
  virtual WaveProcessSettings processSettings() = 0;
  // Compresses inputs[j] into outputs[j] for every j; the status of each output.
  virtual std::vector<EncodeStatus> EncodeAll(const QStringList& inputs,
                                              const QStringList& outputs) = 0;
  // The coder EncodeAll will run, set up as it will be then, so that the run can hand it the
  // files it captures at once (RipAhead); null: nothing is compressed ahead.
  virtual TLameCoder* coderAhead() = 0;

  // Free bytes of the file system holding folder (or its nearest existing parent); -1 when
  // it cannot be told.
  virtual int64_t freeSpace(const QString& folder);
};

// The user's choices, read when the run reaches the phase they govern (the windows' controls
// may change while a stage runs).
struct RipSwitches {
  std::function<bool()> useWav, useMp3, tagV1, tagV2, deleteWavs;
  std::function<int()> namingScheme;
  // The AccurateRip check, read after the capture; none: the run checks nothing and its
  // report has no check section.
  std::function<AccurateRipCheck()> accurateRip;
  // The log and playlist of a run that wrote MP3 files; none: neither is written.
  std::function<RunLogContext()> runLog;
};

// Where a ripping run meets its front end: the main window with its three stage windows, or
// the command line with a terminal. The run itself (RunRip) is the same for both.
struct RipFrontEnd {
  RipView& view;
  RipStages& stages;
  RipSwitches switches;
};

// One ripping run of the ticked rows of table from drive into folder: capture, processing,
// compression, tags, deletion, every step in report. Returns the lists it worked with.
RipLists RunRip(const QString& folder, int drive, TrackTable& table, const RipFrontEnd& ui,
                FinalReport& report);

// Writes the ID3v1 and ID3v2 tags (as v1 and v2 ask) of the table's row into the MP3 file
// `file` (the file of mp3Path, or its part file), as the run's tagging does; each failure is
// an error line of report that names mp3Path. With pump, the file is written aside while pump
// keeps a window answering.
void writeTrackTags(const TrackTable& table, int row, const QString& file, const QString& mp3Path,
                    bool v1, bool v2, FinalReport& report, const std::function<void()>& pump = {});

// path, or, when an earlier track of the run already has it (two tracks of one title under a
// scheme without numbers), path with " (2)", " (3)" … before its extension, so that no track
// overwrites another.
QString uniqueInRun(const QString& path, const QStringList& taken);

// The WAVE path of an MP3 path: same base name, ".wav", in a "WAV" subfolder beside it.
QString wavePathFor(const QString& mp3Path);

// Runs coder over its lists so that a file that cannot be compressed is reported (its error
// text as an error line) and the files after it are still compressed. Stops when cancelled()
// turns true. failed, when given, learns of each file given up (its index in the lists), so a
// front end can count it as done as OnEndFile counts the others. The coder's lists and events
// are as they were afterwards.
std::vector<EncodeStatus> encodeEach(TLameCoder& coder, FinalReport& report,
                                     const std::function<bool()>& cancelled,
                                     const std::function<void(qsizetype index)>& failed = {});
