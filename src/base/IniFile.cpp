#include "base/IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "base/Text1251.h"

namespace {

// One line of the file as byte offsets, so that a write can splice exactly one value.
struct Line {
  qsizetype begin;  // first byte of the line
  qsizetype end;    // first byte after the line's text (before "\r\n" or "\n")
  qsizetype next;   // first byte of the following line
};

// A settings file is a few kilobytes; anything much larger is not one.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// The file's bytes; empty for a missing file. False when it exists but cannot be read: also
// when it is no regular file (a FIFO would block the open for ever) or too large to be one.
bool readAll(const QString& fileName, QByteArray& data) {
  data.clear();
  const QFileInfo info(fileName);
  if (!info.exists() && !info.isSymLink()) return true;
  if (!info.isFile() || info.size() > kMaxFileBytes) return false;
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return false;
  data = f.readAll();
  return f.error() == QFileDevice::NoError;
}

std::vector<Line> splitLines(const QByteArray& data) {
  std::vector<Line> lines;
  qsizetype pos = 0;
  while (pos < data.size()) {
    qsizetype nl = data.indexOf('\n', pos);
    qsizetype next = nl < 0 ? data.size() : nl + 1;
    qsizetype end = nl < 0 ? data.size() : nl;
    if (end > pos && data[end - 1] == '\r') --end;
    lines.push_back({pos, end, next});
    pos = next;
  }
  return lines;
}

QByteArray trimmed(const QByteArray& b) { return b.trimmed(); }

// The section name of a header line "[name]", or a null array when the line is none.
QByteArray sectionOf(const QByteArray& text) {
  QByteArray t = trimmed(text);
  if (t.size() < 2 || t.front() != '[') return {};
  qsizetype close = t.indexOf(']');
  if (close < 0) return {};
  QByteArray name = trimmed(t.mid(1, close - 1));
  return name.isNull() ? QByteArray("") : name;
}

bool sameName(const QByteArray& a, const QString& b) {
  return fromCp1251(a).compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Where a key's value stands: the byte range of the value within the file.
struct Found {
  bool sectionFound = false;
  qsizetype sectionEnd = -1;  // byte after the last line of the section
  bool keyFound = false;
  qsizetype valueBegin = -1;
  qsizetype valueEnd = -1;
};

Found locate(const QByteArray& data, const QString& section, const QString& key) {
  Found f;
  bool inSection = false;
  for (const Line& l : splitLines(data)) {
    QByteArray text = data.mid(l.begin, l.end - l.begin);
    QByteArray header = sectionOf(text);
    if (!header.isNull()) {
      if (inSection) return f;  // first section of that name wins
      inSection = sameName(header, section);
      if (inSection) {
        f.sectionFound = true;
        f.sectionEnd = l.next;
      }
      continue;
    }
    if (!inSection) continue;
    if (!trimmed(text).isEmpty()) f.sectionEnd = l.next;
    qsizetype eq = text.indexOf('=');
    if (eq < 0 || trimmed(text).startsWith(';')) continue;
    if (!sameName(trimmed(text.left(eq)), key)) continue;
    // The value without the blanks around it.
    qsizetype vb = l.begin + eq + 1, ve = l.end;
    while (vb < ve && (data[vb] == ' ' || data[vb] == '\t')) ++vb;
    while (ve > vb && (data[ve - 1] == ' ' || data[ve - 1] == '\t')) --ve;
    f.keyFound = true;
    f.valueBegin = vb;
    f.valueEnd = ve;
    return f;
  }
  return f;
}

QByteArray lineBreakOf(const QByteArray& data) {
  qsizetype nl = data.indexOf('\n');
  if (nl > 0 && data[nl - 1] != '\r') return "\n";
  return "\r\n";  // the INI format's own line break, also for new files
}

}  // namespace

bool parseIniInteger(const QString& text, int& value) {
  QString t = text.trimmed();
  bool ok = false;
  qlonglong v;
  if (t.size() > 2 && (t.startsWith(QLatin1String("0x")) || t.startsWith(QLatin1String("0X")))) {
    // Hexadecimal is taken as a 32-bit pattern: 0xFFFFFFFF reads as -1.
    qulonglong u = t.mid(2).toULongLong(&ok, 16);
    if (!ok || u > 0xFFFFFFFFull) return false;
    v = static_cast<qint32>(static_cast<quint32>(u));
  } else {
    v = t.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > INT32_MAX) return false;
  }
  value = static_cast<int>(v);
  return true;
}

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
  QByteArray data;
  readAll(fileName_, data);  // an unreadable file gives the defaults
  Found f = locate(data, section, key);
  if (!f.keyFound) return defaultValue.left(kMaxTextLength);
  return fromCp1251(data.mid(f.valueBegin, f.valueEnd - f.valueBegin)).left(kMaxTextLength);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
  int v;
  return parseIniInteger(readString(section, key, QString()), v) ? v : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
  return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  const EIniFileError refused(QStringLiteral("Unable to write to %1").arg(fileName_).toStdString());
  // Writing without the file's other keys would lose them.
  QByteArray data;
  if (!readAll(fileName_, data)) throw refused;
  QByteArray bytes = toCp1251(value);
  Found f = locate(data, section, key);
  QByteArray br = lineBreakOf(data);
  if (f.keyFound) {
    data.replace(f.valueBegin, f.valueEnd - f.valueBegin, bytes);
  } else {
    QByteArray keyLine = toCp1251(key.trimmed()) + '=' + bytes + br;
    if (f.sectionFound) {
      // The section's last line may lack its line break at the end of the file.
      qsizetype at = f.sectionEnd;
      if (at > 0 && data[at - 1] != '\n') {
        data.insert(at, br);
        at += br.size();
      }
      data.insert(at, keyLine);
    } else {
      if (!data.isEmpty() && !data.endsWith('\n')) data += br;
      data += '[' + toCp1251(section.trimmed()) + ']' + br + keyLine;
    }
  }

  // Replace through a temporary in the same folder, so a whole file exists at every instant.
  QFileInfo info(fileName_);
  const bool readOnly = info.exists() && !info.isWritable();
  QSaveFile out(fileName_);
  if (readOnly || !out.open(QIODevice::WriteOnly) || out.write(data) != data.size() ||
      !out.commit())
    throw refused;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
  writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
