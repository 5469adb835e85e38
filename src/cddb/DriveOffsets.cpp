/*
 * Reads, keeps and searches AccurateRip's table of drive read offsets. parseDriveOffsets turns
 * bytes into entries or a fault, and the kept file and the server's reply both pass through it.
 * updateDriveOffsets starts from the kept list, fetches a new one when that is faulty or too old,
 * and saves the reply's bytes as they came. findDriveOffset matches a drive's description against
 * the entries, and listedOffsetText words an entry for display.
 */
#include "cddb/DriveOffsets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "base/AppPaths.h"
#include "base/NewFile.h"
#include "cd/ReadOffset.h"
#include "cddb/OffsetSearch.h"

namespace {

constexpr qsizetype kRecordBytes = 69;  // offset, name, terminator, submissions, unused
constexpr qsizetype kNameBytes = 32;
// Far more drives than were ever made: a larger reply is no list.
constexpr qsizetype kMaxListBytes = 100000 * kRecordBytes;
constexpr int kFreshDays = 30;

struct DriveOffsets {
  Q_DECLARE_TR_FUNCTIONS(DriveOffsets)
};

QString cacheFile() {
  return QFileInfo(AppPaths::settingsFile()).absolutePath() + QStringLiteral("/DriveOffsets.bin");
}

// The record's name, or a null text when it is not printable ASCII up to its NUL padding.
QString recordName(const char* p) {
  // A name may fill all 32 bytes without a NUL among them.
  qsizetype n = 0;
  while (n < kNameBytes && p[n] != '\0') ++n;
  for (qsizetype i = 0; i < n; ++i)
    if (p[i] < 0x20 || p[i] > 0x7E) return {};
  // Past the first NUL only NULs may follow, so "AB", NUL, "C" is refused.
  for (qsizetype i = n; i < kNameBytes; ++i)
    if (p[i] != '\0') return {};
  return QString::fromLatin1(p, n);
}

}  // namespace

DriveOffsetList parseDriveOffsets(const QByteArray& bytes) {
  DriveOffsetList list;
  if (bytes.size() > kMaxListBytes) {
    list.fault = DriveOffsets::tr("список смещений приводов длиннее %1 байт").arg(kMaxListBytes);
    return list;
  }
  // 138 bytes are two records, 140 are refused. Empty input passes here and becomes a fault below,
  // where no entry was found.
  if (bytes.size() % kRecordBytes != 0) {
    list.fault = DriveOffsets::tr("список смещений приводов обрезан");
    return list;
  }
  for (qsizetype at = 0; at < bytes.size(); at += kRecordBytes) {
    const char* p = bytes.constData() + at;
    // The offset is signed: bytes 06 00 give 6, FA FF give -6. Reading it bytewise matters, since
    // records of 69 bytes put every other one at an odd distance from the start.
    const int offset = qFromLittleEndian<int16_t>(p);
    const QString name = recordName(p + 2);
    if (name.isEmpty() || offset < -kMaxReadOffset || offset > kMaxReadOffset) continue;
    // "VENDOR - MODEL", or "- MODEL" without a vendor.
    const qsizetype dash =
        name.startsWith(QLatin1String("- ")) ? 0 : name.indexOf(QLatin1String(" - "));
    if (dash < 0) continue;
    DriveOffsetEntry e;
    e.vendor = name.left(dash).trimmed();
    // In "VENDOR - MODEL" the dash is found at 6 and the model starts at 9; in "- MODEL" it is 0
    // and the model starts at 2.
    e.model = name.mid(dash + (dash == 0 ? 2 : 3)).trimmed();
    if (e.model.isEmpty()) continue;
    e.offset = offset;
    // Byte 35 of the record. Without the cast, counts above 127 would turn negative where char is
    // signed.
    e.submissions = static_cast<unsigned char>(p[2 + kNameBytes + 1]);
    list.entries.push_back(std::move(e));
  }
  if (list.entries.empty())
    list.fault = DriveOffsets::tr("в списке смещений приводов нет ни одного привода");
  return list;
}

// The result points into list.entries, so the list must outlive it unchanged. The first match in
// list order wins.
const DriveOffsetEntry* findDriveOffset(const DriveOffsetList& list, const QString& description) {
  const QString drive = description.simplified();
  for (const DriveOffsetEntry& e : list.entries) {
    // With no vendor the text starts with a blank, which simplified() removes.
    const QString name = (e.vendor + u' ' + e.model).simplified();
    // The added blank makes the model end at a word: "VENDOR DVD-1" fits "VENDOR DVD-1 1.00" but
    // not "VENDOR DVD-12 1.00".
    if (drive.compare(name, Qt::CaseInsensitive) == 0 ||
        drive.startsWith(name + u' ', Qt::CaseInsensitive))
      return &e;
  }
  return nullptr;
}

QString listedOffsetText(const DriveOffsetEntry& entry) {
  return DriveOffsets::tr("Смещение в списке AccurateRip: %1 (отправок: %2)")
      .arg(signedOffsetText(entry.offset))
      .arg(entry.submissions);
}

DriveOffsetList cachedDriveOffsets() {
  QFile f;
  if (!openRegularFile(f, cacheFile(), QIODevice::ReadOnly)) {
    DriveOffsetList none;
    none.fault = DriveOffsets::tr("список смещений приводов ещё не получен");
    return none;
  }
  // One byte beyond the limit lets the parser see that a file is too long; cut at the limit
  // itself, it would look like whole records.
  return parseDriveOffsets(f.read(kMaxListBytes + 1));
}

DriveOffsetsUpdate updateDriveOffsets(const AccurateRipCheck& check) {
  DriveOffsetsUpdate update;
  update.list = cachedDriveOffsets();
  const QFileInfo kept(cacheFile());
  // The file's modification time is the list's age, so each save renews it: 29 days still serve,
  // 30 ask the server.
  if (update.list.fault.isEmpty() &&
      kept.lastModified().daysTo(QDateTime::currentDateTime()) < kFreshDays)
    return update;
  const AccurateRipFetch fetch =
      fetchFromAccurateRip(accurateRipServerBase(check.settings.server) +
                               QStringLiteral("/accuraterip/DriveOffsets.bin"),
                           kMaxListBytes, check.connection, check.limits);
  // A failed download is put in the form of a faulty list, so one check below covers it and a
  // reply that does not parse.
  const DriveOffsetList fetched = fetch.fault.isEmpty() ? parseDriveOffsets(fetch.reply.body)
                                                        : DriveOffsetList{{}, fetch.fault};
  if (!fetched.fault.isEmpty()) {
    update.fault =
        DriveOffsets::tr("список смещений приводов AccurateRip не получен: %1").arg(fetched.fault);
    // update.list is still the kept list here, with its own fault if it had one.
    return update;
  }
  // Kept whole, never through a link at its name; a list that cannot be kept still serves.
  if (const int error = writeWholeFile(cacheFile(), fetch.reply.body))
    update.fault =
        DriveOffsets::tr("список смещений приводов не сохранён: %1").arg(writeErrorCause(error));
  // Reached after a failed save too, so a good list can come with a fault text.
  update.list = fetched;
  return update;
}
