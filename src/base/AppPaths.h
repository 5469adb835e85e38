#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its files. Resolved once per process; tests may override.
namespace AppPaths {

// The executable's folder, ending without a separator.
QString exeDir();
// The settings file: "velkor.ini" beside the executable when one is there or the folder can
// be written (portable use); otherwise in the per-user configuration folder, which is created.
QString settingsFile();
void setSettingsFile(const QString& path);  // tests and --settings
// The rule behind SettingsFile: beside the executable when a velkor.ini is there or the
// folder is writable, else in configDir.
QString chooseSettingsFile(const QString& exeDir, bool exeDirWritable, const QString& configDir);
// Folders searched, in order, for the program's data (discs/, the help file).
QStringList dataDirs();
// The first existing data file of that relative name, or an empty text.
QString findDataFile(const QString& relative);

}  // namespace AppPaths
