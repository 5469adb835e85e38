#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "cddb/AccurateRip.h"

// AccurateRip's list of drives' read offsets (DriveOffsets.bin), as its users submitted them:
// read as plain data, fetched from the configured AccurateRip server and kept in the data
// folder beside the settings file.

struct DriveOffsetEntry {
  QString vendor;  // trimmed; empty when the list names none
  QString model;   // trimmed
  int offset = 0;  // samples
  int submissions = 0;
};

struct DriveOffsetList {
  std::vector<DriveOffsetEntry> entries;
  QString fault;  // why the bytes are no list; empty when they are one
};

// Reads the list's records of 69 bytes. Bytes that are not whole records, or that hold no
// record of a drive, are a fault; a record whose name is not printable ASCII, or whose offset
// no drive has, is passed over.
DriveOffsetList parseDriveOffsets(const QByteArray& bytes);

// The entry of the drive a description names ("VENDOR MODEL REVISION", as the CD layer gives
// it): vendor and model compared trimmed and without regard to case, the revision free. Null
// when the list has none.
const DriveOffsetEntry* findDriveOffset(const DriveOffsetList& list, const QString& description);

// "Смещение в списке AccurateRip: +6 (отправок: 123)"
QString listedOffsetText(const DriveOffsetEntry& entry);

// The list kept in the data folder; a fault when there is none or it does not read.
DriveOffsetList cachedDriveOffsets();

// The list to use, fetched from the server when none is kept or the kept one is older than
// 30 days. Only a list that reads whole replaces the kept one; when the fetch fails the kept
// one serves, and fault tells why the fetch failed (empty when all went well).
struct DriveOffsetsUpdate {
  DriveOffsetList list;
  QString fault;
};
DriveOffsetsUpdate updateDriveOffsets(const AccurateRipCheck& check);
