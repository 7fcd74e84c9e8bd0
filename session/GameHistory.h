// A player's game history: every finished game as one line of a text file, the file's reading, and the figures
// the history window shows of a list of games.
//
// The file is UTF-8 with LF line ends. Its first line is kHistoryHeader; each line after it is one game, oldest
// first, in eight fields separated by tabs:
//
//   ended      local date and time to the second with its UTC offset: 2026-12-17T21:05:09+03:00
//   player     the name, UTF-8; a tab, CR or LF in it is written as a space
//   score      points
//   play time  whole seconds
//   moves      moves made
//   lines      lines removed
//   balls      balls in those lines
//   end        full (the board filled), ended (the end command) or day (the day's limit of play)
//
// Every number is a non-negative decimal integer without sign or blanks, within its field's type.
#pragma once

#include "GameEnding.h"
#include "LocalTime.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gemrow {

inline constexpr std::string_view kHistoryHeader = "gemrow-history\t1\n";

// A line longer than this, its LF not counted, is damaged: the writer's lines are a tenth of it.
inline constexpr std::size_t kHistoryLineLimit = 1000;

// The writer cuts a longer name at a character's boundary, so that its line stays well within the limit. A name
// from the game's files is at most 20 characters of code page 1251, 60 bytes in UTF-8.
inline constexpr std::size_t kHistoryNameLimit = 256;

// A game's end as the file writes it: "full", "ended" or "day".
std::string_view EndKindWord(GameEnding kind);
std::optional<GameEnding> EndKindOfWord(std::string_view word);

// A moment as the player's clock showed it, with the offset from UTC in effect then (+180 for +03:00).
// Years 0000 to 9999, real days of the month (29 February in leap years only), hours 0 to 23, seconds 0 to 59
// and an offset within ±14:00, as the file takes them.
bool IsValidLocalTime(const LocalTime& time);

// Seconds since 1970-01-01T00:00:00Z: games ended under different offsets compare by it.
std::int64_t UtcSeconds(const LocalTime& time);

// This moment on the system's clock, in the system's time zone.
LocalTime SystemLocalTime();

// "2026-12-17T21:05:09+03:00"; a time IsValidLocalTime refuses gives what ParseIsoTime refuses too.
std::string FormatIsoTime(const LocalTime& time);
// Exactly that form: no 'Z', no missing offset or seconds, no fractions, no lowercase 't'. An offset of -00:00,
// which RFC 3339 gives to a time whose offset is unknown, is refused; the writer gives +00:00.
std::optional<LocalTime> ParseIsoTime(std::string_view text);

struct HistoryGame {
    LocalTime ended;
    std::string player; // UTF-8
    std::int32_t score = 0;
    std::int64_t playSeconds = 0;
    std::int32_t moves = 0;
    std::int32_t lines = 0;
    std::int32_t lineBalls = 0;
    GameEnding end = GameEnding::BoardFull;

    friend bool operator==(const HistoryGame&, const HistoryGame&) = default;
};

// One game's line with its LF. A negative figure, which no game gives, is written as 0, and a name that is not
// valid UTF-8 has each bad byte written as U+FFFD, so that every line written reads back; the time must be one
// IsValidLocalTime accepts.
std::string HistoryLine(const HistoryGame& game);

enum class HistoryFileKind {
    Empty,        // no bytes at all, or no file: the writer starts it with the header
    Ours,         // the first line is kHistoryHeader's, with its LF or at the end of the file
    OtherVersion, // anything else first: "gemrow-history<TAB>N" with N other than 1, or no header of ours at
                  // all. Either is some other program's, or another version's, file: nothing of it is read, and
                  // nothing is ever added to it
};

// From the file's first bytes; kHistoryHeader.size() of them are enough.
HistoryFileKind HistoryKindOf(std::string_view start);

struct HistoryContent {
    std::vector<HistoryGame> games; // in the file's order, oldest first
    std::size_t skipped = 0;        // damaged lines left out
    HistoryFileKind kind = HistoryFileKind::Empty;
};

// Keeps every good line and counts the damaged ones: the wrong number of fields, a number or a date that does
// not parse, a line over kHistoryLineLimit, bytes that are not UTF-8 (overlong forms and surrogates included),
// an unknown end. The empty line after the final LF is no line; a last line without one is read. Another
// version's file gives no games and no skipped lines.
HistoryContent ParseHistory(std::string_view bytes);

struct HistoryFigures {
    std::size_t games = 0;
    std::int32_t best = 0;
    double averageScore = 0.0;
    double medianScore = 0.0; // of an even count, the mean of the middle two
    double averagePlaySeconds = 0.0;
    double pointsPerMinute = 0.0; // all points over all minutes of play; 0 without any play time
    std::size_t lastSevenDays = 0; // ended less than 7 × 24 hours before now and not after it, compared in UTC
};

// All zero for no games.
HistoryFigures FiguresOf(const std::vector<HistoryGame>& games, const LocalTime& now);

// For each game in order, the mean score of it and of up to window - 1 games before it; a window of 0 counts
// as 1.
std::vector<double> RollingMean(const std::vector<HistoryGame>& games, std::size_t window = 10);

inline constexpr std::size_t kTrendGames = 10;

// The last ten games' mean score against the ten before them, each rounded to the nearest point (halves away
// from zero); the kind compares the rounded means. Under twenty games it is FewGames, with the count.
struct HistoryTrend {
    enum class Kind { FewGames, Rose, Fell, Same };
    Kind kind = Kind::FewGames;
    std::size_t games = 0;
    std::int32_t before = 0;
    std::int32_t after = 0;

    friend bool operator==(const HistoryTrend&, const HistoryTrend&) = default;
};

HistoryTrend TrendOf(const std::vector<HistoryGame>& games);

// The games of one player, by the exact bytes of the name, in their order.
std::vector<HistoryGame> GamesOf(const std::vector<HistoryGame>& games, std::string_view player);
// Each name once, in the order of its first game.
std::vector<std::string> PlayersIn(const std::vector<HistoryGame>& games);

} // namespace gemrow
