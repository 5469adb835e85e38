#include "base/IniFile.h"

#include <sys/stat.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <ctime>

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

// Calls visit(line) for each line in order until it returns false.
template <typename Visit>
void forEachLine(const QByteArray& data, Visit visit) {
  qsizetype pos = 0;
  while (pos < data.size()) {
    const qsizetype nl = data.indexOf('\n', pos);
    const qsizetype next = nl < 0 ? data.size() : nl + 1;
    qsizetype end = nl < 0 ? data.size() : nl;
    if (end > pos && data[end - 1] == '\r') --end;
    if (!visit(Line{pos, end, next})) return;
    pos = next;
  }
}

// What one line of the file is: a section header, a key with its value, or anything else
// (blank, comment, no "=").
struct ParsedLine {
  enum Kind { Other, Header, Key } kind = Other;
  QByteArray name;           // the section's or the key's name, blanks around it removed
  qsizetype valueBegin = 0;  // a key's value without the blanks around it, as file offsets
  qsizetype valueEnd = 0;
};

ParsedLine parseLine(const QByteArray& data, const Line& l) {
  ParsedLine p;
  if (l.end == l.begin) return p;
  const QByteArray text = data.mid(l.begin, l.end - l.begin);
  const QByteArray t = text.trimmed();
  if (t.size() >= 2 && t.front() == '[') {
    const qsizetype close = t.indexOf(']');
    if (close >= 0) {
      p.kind = ParsedLine::Header;
      p.name = t.mid(1, close - 1).trimmed();
      return p;
    }
  }
  const qsizetype eq = text.indexOf('=');
  if (eq < 0 || t.startsWith(';')) return p;
  p.kind = ParsedLine::Key;
  p.name = text.left(eq).trimmed();
  qsizetype vb = l.begin + eq + 1, ve = l.end;
  while (vb < ve && (data[vb] == ' ' || data[vb] == '\t')) ++vb;
  while (ve > vb && (data[ve - 1] == ' ' || data[ve - 1] == '\t')) --ve;
  p.valueBegin = vb;
  p.valueEnd = ve;
  return p;
}

// Names compare without regard to case, as the file's own bytes read in Windows-1251.
QString nameKey(const QByteArray& name) { return fromCp1251(name).toCaseFolded(); }
QString nameKey(const QString& name) { return name.trimmed().toCaseFolded(); }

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
  const QString sectionKey = nameKey(section), keyKey = nameKey(key);
  forEachLine(data, [&](const Line& l) {
    const ParsedLine p = parseLine(data, l);
    if (p.kind == ParsedLine::Header) {
      if (inSection) return false;  // first section of that name wins
      inSection = nameKey(p.name) == sectionKey;
      if (inSection) {
        f.sectionFound = true;
        f.sectionEnd = l.next;
      }
      return true;
    }
    if (!inSection) return true;
    if (!data.mid(l.begin, l.end - l.begin).trimmed().isEmpty()) f.sectionEnd = l.next;
    if (p.kind != ParsedLine::Key || nameKey(p.name) != keyKey) return true;
    f.keyFound = true;
    f.valueBegin = p.valueBegin;
    f.valueEnd = p.valueEnd;
    return false;
  });
  return f;
}

}  // namespace

// Every value of the file by section and key, read in one pass with the rules of locate():
// the first section of a name and the first key of a name in it win.
struct IniFile::Index {
  QHash<QString, QHash<QString, QString>> sections;

  explicit Index(const QByteArray& data) {
    QHash<QString, QString>* current = nullptr;
    QSet<QString> seen;
    forEachLine(data, [&](const Line& l) {
      const ParsedLine p = parseLine(data, l);
      if (p.kind == ParsedLine::Header) {
        const QString name = nameKey(p.name);
        current = seen.contains(name) ? nullptr : &sections[name];
        seen.insert(name);
      } else if (p.kind == ParsedLine::Key && current) {
        const QString key = nameKey(p.name);
        if (!current->contains(key))
          current->insert(key, fromCp1251(data.mid(p.valueBegin, p.valueEnd - p.valueBegin)));
      }
      return true;
    });
  }
};

namespace {

QByteArray lineBreakOf(const QByteArray& data) {
  qsizetype nl = data.indexOf('\n');
  if (nl > 0 && data[nl - 1] != '\r') return "\n";
  return "\r\n";  // the INI format's own line break, also for new files
}

}  // namespace

IniFile::FileStamp IniFile::stampOf(const QString& fileName) {
  FileStamp st;
  struct stat sb {};
  if (::stat(QFile::encodeName(fileName).constData(), &sb) != 0) return st;
  st.exists = true;
  st.device = sb.st_dev;
  st.inode = sb.st_ino;
  st.size = sb.st_size;
  st.modifiedNs = static_cast<int64_t>(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec;
  return st;
}

bool IniFile::isRacy(const FileStamp& stamp) {
  // File times advance in steps of a clock tick: a change made within the same tick as the
  // read leaves the stamp as it was, so bytes that young are read again next time.
  constexpr int64_t kTrustAfterNs = 2'000'000'000;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t nowNs = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  return nowNs - stamp.modifiedNs < kTrustAfterNs;
}

int utf8LineOf(const QByteArray& data) {
  int number = 0, found = 0;
  forEachLine(data, [&](const Line& l) {
    ++number;
    const ParsedLine p = parseLine(data, l);
    const QByteArray value = data.mid(p.valueBegin, p.valueEnd - p.valueBegin);
    for (const QByteArray& text : {p.name, p.kind == ParsedLine::Key ? value : QByteArray()}) {
      const bool beyondAscii =
          std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
      if (beyondAscii && text.isValidUtf8()) found = number;
    }
    return found == 0;
  });
  return found;
}

QString iniEncodingWarning(const QString& path) {
  QByteArray data;
  if (!readAll(path, data)) return {};
  const int line = utf8LineOf(data);
  if (line == 0) return {};
  return QCoreApplication::translate(
             "IniFile",
             "Файл настроек %1 записан в кодировке UTF-8 (строка %2), а программа читает его "
             "в Windows-1251: такие разделы, ключи и значения не распознаются. Сохраните файл "
             "в кодировке Windows-1251.")
      .arg(QDir::toNativeSeparators(path))
      .arg(line);
}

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

bool iniValue(const QByteArray& data, const QString& section, const QString& key, QString& value) {
  const Found f = locate(data, section, key);
  if (!f.keyFound) return false;
  value = fromCp1251(data.mid(f.valueBegin, f.valueEnd - f.valueBegin));
  return true;
}

QByteArray iniWithValue(QByteArray data, const QString& section, const QString& key,
                        const QString& value) {
  const QByteArray bytes = toCp1251(value);
  const Found f = locate(data, section, key);
  const QByteArray br = lineBreakOf(data);
  if (f.keyFound) {
    data.replace(f.valueBegin, f.valueEnd - f.valueBegin, bytes);
    return data;
  }
  const QByteArray keyLine = toCp1251(key.trimmed()) + '=' + bytes + br;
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
  return data;
}

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

bool IniFile::bytes(QByteArray& data) const {
  const FileStamp now = stampOf(fileName_);
  if (!cached_ || !(now == stamp_) || racy_) {
    cachedReadable_ = readAll(fileName_, cache_);
    index_.reset();
    stamp_ = now;
    cached_ = true;
    racy_ = isRacy(now);
  }
  data = cache_;
  return cachedReadable_;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
  QByteArray data;
  bytes(data);  // an unreadable file gives the defaults
  if (!index_) index_ = std::make_shared<const Index>(data);
  const auto s = index_->sections.constFind(nameKey(section));
  if (s != index_->sections.cend()) {
    const auto v = s->constFind(nameKey(key));
    if (v != s->cend()) return v->left(kMaxTextLength);
  }
  return defaultValue.left(kMaxTextLength);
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
  if (!bytes(data)) throw refused;
  data = iniWithValue(std::move(data), section, key, value);

  // Replace through a temporary in the same folder, so a whole file exists at every instant.
  QFileInfo info(fileName_);
  const bool readOnly = info.exists() && !info.isWritable();
  QSaveFile out(fileName_);
  if (readOnly || !out.open(QIODevice::WriteOnly) || out.write(data) != data.size() ||
      !out.commit())
    throw refused;
  cache_ = data;
  index_.reset();
  stamp_ = stampOf(fileName_);
  racy_ = isRacy(stamp_);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
  writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
