// The saved-game file: one 394-byte record, its checks, the password scrambling, and the file's read and write.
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

#include "GameState.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace gemrow {

inline constexpr qsizetype kSavedGameSize = 394;
inline constexpr std::uint8_t kSavedVersionMajor = 1;
inline constexpr std::uint8_t kSavedVersionMinor = 0;

// Part of the file format: every saved game ever written was scrambled with it.
inline constexpr std::uint8_t PasswordMask = 0x5A;

// A loaded game never scores this much in a day of play; the bound keeps the game's own additions to the
// score far from the 32-bit limit.
inline constexpr std::int32_t kMaxSavedScore = 1'000'000'000;

// Each byte XOR PasswordMask, same length; applied twice it gives the text back. A scrambled byte may be 0,
// so the result is only ever handled by its length.
std::string ScramblePassword(std::string_view text);

struct TSavedGame {
    std::uint8_t VersionMajor = kSavedVersionMajor;
    std::uint8_t VersionMinor = kSavedVersionMinor;
    PlayerNameText PlayerName; // a stored length above 20 is taken as 20
    PasswordText Password;     // scrambled
    // Set by decoding when the stored length byte exceeds 12: no entry of at most 12 characters can match.
    // Never written: the program only writes records it built itself.
    bool PasswordOverlong = false;
    Grid Field{};
    std::int32_t Score = 0;
    std::int32_t BallCount = 0;
    std::array<std::int32_t, kNextCount> NextColors{};
    std::array<CellPos, kNextCount> NextPos{};
    double ElapsedTime = 0.0; // days

    friend bool operator==(const TSavedGame&, const TSavedGame&) = default;
};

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
// value, so that a record that passes can be restored as it is.
SavedGameRead DecodeSavedGame(QByteArrayView bytes);

// True when the record holds only what play can produce: cell codes 0, 1..7 and 21..27; announced codes only
// on the three distinct landing cells, each with its own slot's colour, and each landing cell holding its
// announcement, a ball or 0; colours 1..7; a ball count equal to the balls on the board and at most 78;
// a score from 0 to kMaxSavedScore; a play time from 0 to 1 day.
bool IsPlayableSavedGame(const TSavedGame& game);

// typed is the entry in code page 1251; letter case counts, lengths must agree.
bool PasswordMatches(const TSavedGame& game, std::string_view typed);

// Opens the file read-only; a name that is not an existing regular file is CannotOpen and nothing is read.
SavedGameRead ReadSavedGameFile(const QString& path);

// Writes a temporary file beside the target and renames it over the target, so a failure leaves any old
// file whole. False on any failure.
bool WriteSavedGameFile(const QString& path, const TSavedGame& game);

} // namespace gemrow
