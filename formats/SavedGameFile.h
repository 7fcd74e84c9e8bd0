// The saved-game file: one 394-byte record, encoded and decoded field by field, and the file's read and write.
//
//   offset size field
//        0    1 VersionMajor   1
//        1    1 VersionMinor   0
//        2   21 PlayerName     length byte 0..20, 20 bytes of code page 1251
//       23   13 Password       length byte 0..12, 12 bytes scrambled by ScramblePassword
//       36  324 Field          81 x int32, column by column: cell (col, row) at 36 + 4 * (col * 9 + row)
//      360    4 Score          int32
//      364    4 BallCount      int32
//      368   12 NextColors     3 x int32
//      380    6 NextPos        col1, row1, col2, row2, col3, row3 (bytes)
//      386    8 ElapsedTime    IEEE double, days
// Integers little-endian two's complement, the double little-endian; no gaps. Longer files load from their
// first 394 bytes.
#pragma once

#include "SavedGame.h"

#include <QByteArray>
#include <QString>

namespace gemrow {

inline constexpr qsizetype kSavedGameSize = 394;

// What stops a saved game from being taken, in the order a load meets them.
enum class SavedGameFault {
    None,
    CannotOpen,   // no such regular file, or it cannot be opened for reading
    Unreadable,   // shorter than a record, a read error, or values play cannot produce
    WrongVersion, // the version bytes are not 1 and 0
};

struct SavedGameRead {
    SavedGameFault fault = SavedGameFault::None;
    TSavedGame game; // meaningful only when fault is None
};

// Exactly kSavedGameSize bytes; the bytes after each short string's text are zero.
QByteArray EncodeSavedGame(const TSavedGame& game);

// Reads the first kSavedGameSize bytes. Too few bytes is Unreadable; then the version is checked; then every
// value (IsPlayableSavedGame), so that a record that passes can be restored as it is.
SavedGameRead DecodeSavedGame(QByteArrayView bytes);

// Opens the file read-only; a name that is not an existing regular file is CannotOpen and nothing is read.
SavedGameRead ReadSavedGameFile(const QString& path);

// Whether a password typed at a load opens the game: the typed text in code page 1251, composed and uncomposed,
// put to PasswordOpens.
bool TypedPasswordMatches(const TSavedGame& game, const QString& typed);

// Writes a temporary file beside the target and renames it over the target, so a failure leaves any old
// file whole. False on any failure.
bool WriteSavedGameFile(const QString& path, const TSavedGame& game);

} // namespace gemrow
