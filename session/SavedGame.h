// A saved game as the session sees it: the record a save writes and a load restores, the password's
// scrambling, and the checks that make a record safe to play. Its bytes in a file are the formats' business.
#pragma once

#include "Engine.h"
#include "GameState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gemrow {

inline constexpr std::uint8_t kSavedVersionMajor = 1;
inline constexpr std::uint8_t kSavedVersionMinor = 0;

// Every saved game ever written was scrambled with it; it hides the password from a casual look at the file,
// nothing more.
inline constexpr std::uint8_t PasswordMask = 0x5A;

// A loaded game never scores this much in a day of play; the bound keeps the game's own additions to the
// score far from the 32-bit limit.
inline constexpr std::int32_t kMaxSavedScore = 1'000'000'000;

// Each byte XOR PasswordMask, same length; applied twice it gives the text back. A scrambled byte may be 0,
// so the result is only ever handled by its length.
std::string ScramblePassword(std::string_view text);

// The board, the announcement, the score and the ball count are the position it inherits.
struct TSavedGame : BoardPosition {
    std::uint8_t VersionMajor = kSavedVersionMajor;
    std::uint8_t VersionMinor = kSavedVersionMinor;
    PlayerNameText PlayerName; // a stored length above 20 is taken as 20
    PasswordText Password;     // scrambled
    // Set by decoding when the stored length byte exceeds 12: no entry of at most 12 characters can match.
    // Never written: the program only writes records it built itself.
    bool PasswordOverlong = false;
    double ElapsedTime = 0.0; // days

    friend bool operator==(const TSavedGame&, const TSavedGame&) = default;
};

// True when the record holds only what play can produce: cell codes 0, 1..7 and 21..27; announced codes only
// on the three distinct landing cells, each with its own slot's colour, and each landing cell holding its
// announcement, a ball or 0; colours 1..7; a ball count equal to the balls on the board and at most 78;
// a score from 0 to kMaxSavedScore; a play time from 0 to 1 day.
bool IsPlayableSavedGame(const TSavedGame& game);

// typed is the entry in code page 1251; letter case counts, lengths must agree.
bool PasswordMatches(const TSavedGame& game, std::string_view typed);

// Whether a password typed at a load opens the game, given the entry in code page 1251 twice: composed, as every
// save stores it now, and uncomposed, as a save made before passwords were composed kept one typed as base letters
// and accents (each accent a "?"). Either form that matches opens it.
bool PasswordOpens(const TSavedGame& game, std::string_view composed, std::string_view uncomposed);

// The record a save writes: the player's name, the typed password (code page 1251) scrambled, the board, the
// announcement, the score and the ball count, and the play time so far. A game that reaches a full day while
// the prompt is open is stored at a full day, which a load accepts and ends at its first tick.
TSavedGame SaveRecord(const GameState& state, std::string_view typedPassword, double playTime);

// What a load applies, to a record that IsPlayableSavedGame accepts: the name, the board, the announcement, the
// score and the count; no undo and no selection; the commands of a game in play. The game is left paused at
// its stored play time as of now, whatever its status was, so that resuming starts its clock from there.
void RestoreSavedGame(const TSavedGame& game, GameState& state, Engine& engine, double now);

} // namespace gemrow
