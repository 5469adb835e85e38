#include "cd/ReadOffset.h"

#include <cstdlib>

#include "base/IniFile.h"

namespace {
QString sectionOf(const QString& description) { return QStringLiteral("Drive ") + description; }
}  // namespace

int readDriveOffset(const IniFile& ini, const QString& description) {
  int offset = 0;
  return parseReadOffset(
             ini.readString(sectionOf(description), QStringLiteral("ReadOffset"), QString()),
             offset)
             ? offset
             : 0;
}

void writeDriveOffset(IniFile& ini, const QString& description, int offset) {
  ini.writeInteger(sectionOf(description), QStringLiteral("ReadOffset"), offset);
}

bool parseReadOffset(const QString& text, int& offset) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (!ok || std::abs(n) > kMaxReadOffset) return false;
  offset = n;
  return true;
}
