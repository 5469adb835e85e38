#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "base/FinalReport.h"
#include "base/TrackTable.h"
#include "mp3/LameSettings.h"
#include "rip/RipLists.h"
#include "rip/RunLogContext.h"
#include "wave/WaveProcessor.h"

class IniFile;

// Reads section "Log" of the settings file, with its defaults.
RunLogSettings readRunLogSection(const IniFile& ini);

// Writes the log "<artist> - <album>.log" (UTF-8) and the playlist "<artist> - <album>.m3u8"
// of the MP3 files the run wrote (encoded[j] Complete for l.OutputFiles[j]), in disc order,
// into the folder of the first one; each through a part file and a rename. The log ends with
// the whole report. A file that cannot be written is an error line of report.
void writeRunLog(int drive, const TrackTable& table, const RipLists& l,
                 const std::vector<EncodeStatus>& encoded, const RunLogContext& context,
                 FinalReport& report);

// The settings lines of a run, as the log shows them.
QStringList runSettingsLines(bool useWav, const WaveProcessSettings& wave, bool useMp3,
                             const LameSettings& mp3);
