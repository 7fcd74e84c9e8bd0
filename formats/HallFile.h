// The hall of fame file: exactly ten THallEntry records, slots 1 to 10 in rank order, nothing else.
//
//   offset  size  field
//        0     1  Name length, 0..20 (a larger byte reads as 20: nothing is read past the field)
//        1    20  Name characters, code page 1251; bytes after the text carry no meaning and are written as zeros
//       21     4  Points, signed 32-bit, little-endian
//       25     8  GameTime, IEEE 754 double, little-endian: days (1.0 = 24 hours)
//
// 330 bytes in all. A shorter file is a read error; only the first ten records of a longer one are read.
#pragma once

#include "AtomicFile.h"
#include "GameState.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace gemrow {

inline constexpr int kHallRecordSize = 33;
inline constexpr int kHallFileSize = kHallRankedPlaces * kHallRecordSize;

using HallRecords = std::array<THallEntry, kHallRankedPlaces>;

enum class HallFileStatus {
    Loaded,
    Missing,    // no file: the table starts from the defaults without a word
    OpenFailed, // something there that cannot be opened for reading (a directory, no permission)
    ReadFailed, // a record could not be read whole: the whole table is dropped
};

struct HallFileContent {
    HallFileStatus status = HallFileStatus::Missing;
    HallRecords records{}; // meaningful only when Loaded
};

// Opens the file for reading only, so a read-only file still shows its records.
HallFileContent ReadHallFile(const QString& path);

// Writes slots 1 to 10 of the table at once (a temporary beside the file, then a rename): false when the
// file could not be created or written, and then the old file is whole.
[[nodiscard]] bool WriteHallFile(const QString& path, const std::array<THallEntry, kHallSlotsWithNewcomer>& table,
                                 MissingFolders folders = MissingFolders::Fail);

QByteArray EncodeHallRecord(const THallEntry& entry);
// record holds at least kHallRecordSize bytes.
THallEntry DecodeHallRecord(QByteArrayView record);

} // namespace gemrow
