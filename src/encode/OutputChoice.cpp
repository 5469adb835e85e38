/*
 * Ties each format flag of OutputChoice to its spelling: kKeys serves the settings section, while
 * kNames serves both the summary text and the parsing of a typed list. A new format needs a row in
 * both tables.
 */
#include "encode/OutputChoice.h"

#include <QStringList>

#include "base/IniTable.h"

namespace {

const IniTable<OutputChoice> kKeys = {
    iniBool(QStringLiteral("MP3"), &OutputChoice::mp3),
    iniBool(QStringLiteral("FLAC"), &OutputChoice::flac),
    iniBool(QStringLiteral("Opus"), &OutputChoice::opus),
};

// Each format's name as the settings file, the command line and the summaries spell it.
struct FormatName {
  const char* name;
  bool OutputChoice::*member;
};
const FormatName kNames[] = {
    {"MP3", &OutputChoice::mp3}, {"FLAC", &OutputChoice::flac}, {"Opus", &OutputChoice::opus}};

}  // namespace

QString OutputChoice::names() const {
  QStringList chosen;
  for (const FormatName& f : kNames)
    if (this->*f.member) chosen << QString::fromLatin1(f.name);
  return chosen.join(QStringLiteral(" + "));
}

OutputChoice readOutputChoice(const IniFile& ini) { return kKeys.read(ini, kOutputSection); }

void writeOutputChoice(IniFile& ini, const OutputChoice& c) { kKeys.write(ini, kOutputSection, c); }

bool parseOutputList(const QString& text, OutputChoice& choice) {
  // All flags start off, since the struct's own defaults have mp3 on and "flac" must give FLAC
  // alone.
  OutputChoice parsed{false, false, false};
  for (const QString& word : text.split(QLatin1Char(','))) {
    const FormatName* found = nullptr;
    for (const FormatName& f : kNames)
      if (word.trimmed().compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) found = &f;
    // An empty text splits into one empty word, which matches no name and fails here; choice then
    // keeps its old value.
    if (!found) return false;
    parsed.*found->member = true;
  }
  choice = parsed;
  return true;
}
