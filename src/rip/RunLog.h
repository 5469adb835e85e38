#pragma once

#include <QString>
#include <QStringList>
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

// Writes the log "<artist> - <album>.log" (UTF-8) and the playlist "<artist> - <album>.m3u8"
// of the files of the run's first output (encoded[j] Complete for l.OutputFiles[0][j]), in
// disc order, into the folder of the first one; each through a part file and a rename. The
// log ends with the whole report. A file that cannot be written is an error line of report.
void writeRunLog(int drive, const TrackTable& table, const RipLists& l,
                 const std::vector<EncodeStatus>& encoded, const RunLogContext& context,
                 FinalReport& report);

// The settings lines of a run writing outputs, as the log shows them.
QStringList runSettingsLines(const RunSettings& settings, const std::vector<RunOutput>& outputs);
