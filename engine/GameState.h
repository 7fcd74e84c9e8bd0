// The one game state of a run: board, announcement, counters, undo snapshot, clock, settings, hall of fame.
#pragma once

#include "ShortString.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gemrow {

inline constexpr int kBoardSize = 9;
inline constexpr int kColorCount = 7;
inline constexpr int kNextCount = 3;
// A drop that leaves this many balls or more ends the game: too few cells remain for three announcements.
inline constexpr int kFullBoard = 79;
inline constexpr int kHallSize = 10;
inline constexpr int kHallSlots = 11;

// Cell codes: 0 empty, 1..7 a ball, 20 + c an empty cell announced for colour c, -k a path or wave cell.
inline constexpr std::int32_t kEmptyCell = 0;
inline constexpr std::int32_t kAnnouncedBase = 20;
// Added to the selected ball's code when it is drawn; never stored.
inline constexpr std::int32_t kSelectedOffset = 10;

constexpr bool IsBall(std::int32_t code) { return code >= 1 && code <= kColorCount; }
constexpr bool IsAnnounced(std::int32_t code) { return code > kAnnouncedBase && code <= kAnnouncedBase + kColorCount; }
// Free for the path search and a valid destination: empty or announced.
constexpr bool IsFree(std::int32_t code) { return code == kEmptyCell || code > kAnnouncedBase; }
// Whether (col, row) is a cell of the board.
constexpr bool OnBoard(int col, int row) { return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize; }

// Indexed [col][row], so the 81 cells lie column by column: cell (col, row) is element col * 9 + row.
// That order is also the order of a saved game's board.
using Grid = std::array<std::array<std::int32_t, kBoardSize>, kBoardSize>;

struct CellPos {
    std::uint8_t col = 0;
    std::uint8_t row = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

enum class Status : std::int32_t { Idle = 0, Playing = 1, Paused = 2, Over = 3 };

// One hall of fame record; its file layout is the hall of fame file's business.
struct THallEntry {
    PlayerNameText Name;
    std::int32_t Points = 0;
    double GameTime = 0.0; // days
    friend bool operator==(const THallEntry&, const THallEntry&) = default;
};

struct GameState {
    Grid Field{};
    Grid UndoField{};
    Grid WaveField{}; // path search distances, and the board backup while a line blinks

    // Slot i (1..3) of the announcement lives at index i - 1.
    std::array<std::int32_t, kNextCount> NextColors{};
    std::array<CellPos, kNextCount> NextPos{};
    std::array<std::int32_t, kNextCount> UndoNextColors{};
    std::array<CellPos, kNextCount> UndoNextPos{};

    std::int32_t Score = 0;
    std::int32_t UndoScore = 0;
    // Kept by arithmetic, never by counting; the end test and the random searches rely on it being exact.
    std::int32_t BallCount = 0;
    std::int32_t UndoBallCount = 0;

    bool Selected = false;
    std::uint8_t SelCol = 0;
    std::uint8_t SelRow = 0;
    std::uint8_t DestCol = 0;
    std::uint8_t DestRow = 0;

    // MenuBack is enabled exactly when this is true.
    bool UndoAvailable = false;
    Status GameStatus = Status::Idle;

    // Days on the services' continuous clock; only their differences (play times) leave the program.
    double StartTime = 0.0;
    double PauseTime = 0.0;

    PlayerNameText PlayerName;
    bool FirstNewGame = false;

    bool ShowNextColors = false;
    bool ShowNextOnField = false; // only ever true together with ShowNextColors
    bool SoundDelete = false;
    bool SoundSelect = false;
    bool SoundMove = false;
    bool SoundStop = false;
    bool SoundResult = false;
    bool AnimateDelete = false;
    bool AnimateMove = false;
    bool ShowMarks = false; // each ball colour carries its own mark, for players who cannot tell the colours apart

    // Slots 1..11 at indexes 0..10: slots 1..10 are the table in rank order, slot 11 takes each new result.
    std::array<THallEntry, kHallSlots> HallOfFame{};
    std::int32_t HallPlace = kHallSlots; // slot of the newest result; 11 when it did not enter the ten
    bool HallDirty = false;
    // Results of this run that entered the ten and have not reached the file yet, oldest first. Another copy of
    // the game may write the file meanwhile; these are entered into what it wrote before the next write.
    std::vector<THallEntry> HallUnwritten;

    // Just before a move: the board, the announcement and the counters, as one unit.
    void TakeUndoSnapshot();
    void RestoreUndoSnapshot();
};

} // namespace gemrow
