#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "cd/DiscDetails.h"
#include "cd/TrackCapture.h"
#include "cddb/AccurateRip.h"
#include "encode/Loudness.h"
#include "rip/SecureRead.h"

// What happened to one output file of a run's compression phase. A Complete file waits in its
// part file (partFileFor) until the run has tagged it and renames it over its name; a Failed or
// Cancelled one was removed.
enum class EncodeStatus { NotReached, Complete, Failed, Cancelled };
// The status of each output file: by output (RunSettings::outputs order), then by list index.
using OutputStatuses = std::vector<std::vector<EncodeStatus>>;

// The working lists of one run, indexed alike by the run index.
struct RipLists {
  std::vector<int> RunRows;
  // Each track's file of each output format, by output (RunSettings::outputs order), then by
  // run index.
  std::vector<QStringList> OutputPaths;
  QStringList WavePaths;
  std::vector<double> LevelFactors;
  std::vector<int32_t> LeadSilenceEnds;
  std::vector<int32_t> TailSilenceStarts;
  // What the capture read: the checksums of the audio as read, and how the read ended.
  std::vector<TrackChecksums> Checksums;
  std::vector<CaptureStatus> Captures;
  // The sample bytes of each track's WAVE file as captured, and as the processing left them
  // (as captured when it did not run).
  std::vector<int64_t> CapturedBytes;
  std::vector<int64_t> ProcessedBytes;
  // What the reads after the first found (one read: none was made).
  std::vector<SecureReads> Secure;
  // How well each track was read over all its reads (none: the capture did not read it).
  std::vector<ReadQuality> Quality;
  // The AccurateRip verdict of each captured track (empty when the run checked nothing).
  std::vector<AccurateRipVerdict> Verdicts;
  // The disc's catalogue number, ISRCs, flags and pregaps, as the run began.
  DiscDetails Disc;
  // Ticked data tracks: nothing captured, so later phases pass them over without a word.
  std::vector<bool> NotAudio;
  // Each track's files all whole under their names when the run ended (its WAVE file, when the
  // run wrote no output format).
  std::vector<bool> Written;
  bool Stopped = false;  // a Cancel or a full disk cut the run short
  // The encoders' lists: the tracks handed to the capture, in run order; their files by output.
  QStringList InputFiles;
  std::vector<QStringList> OutputFiles;
  // What the encoders measured of each file whole, by output, then by run index (none where
  // nothing was measured), and of each output's files together; empty when the run measures
  // no loudness.
  std::vector<std::vector<std::optional<Loudness>>> TrackLoudness;
  std::vector<std::optional<Loudness>> AlbumLoudness;
};

inline constexpr int64_t kRipSpareBytes = 100 * 1048576;  // room kept free on the disk
