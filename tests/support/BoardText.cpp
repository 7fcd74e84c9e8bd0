// Boards read from and printed as pictures: digits for balls, letters for announced cells, dots for empty ones.
#include "BoardText.h"

#include <stdexcept>

namespace gemrow::test {

namespace {

// ParseBoard and WithRows both skip blanks through this, so they agree on what counts as a cell.
bool IsBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

} // namespace

Grid ParseBoard(std::string_view picture)
{
    Grid grid{};
    int index = 0;
    for (const char c : picture) {
        if (IsBlank(c))
            continue;
        // Tested before the write below, so an 82nd cell throws instead of landing outside the
        // grid.
        if (index >= kBoardSize * kBoardSize)
            throw std::invalid_argument("board picture has more than 81 cells");
        // '7' becomes 7, and 'c' becomes kAnnouncedBase + 3.
        std::int32_t code;
        if (c == '.')
            code = kEmptyCell;
        else if (c >= '1' && c <= '7')
            code = c - '0';
        else if (c >= 'a' && c <= 'g')
            code = kAnnouncedBase + (c - 'a' + 1);
        else if (c == '*')
            code = -1;
        else
            throw std::invalid_argument(std::string("unknown board character ") + c);
        // The picture runs row by row, but the grid is indexed by column first: the twelfth cell,
        // index 11, is row 1, column 2, and goes to grid[2][1].
        const int row = index / kBoardSize;
        const int col = index % kBoardSize;
        grid[col][row] = code;
        ++index;
    }
    if (index != kBoardSize * kBoardSize)
        throw std::invalid_argument("board picture needs 81 cells");
    return grid;
}

std::string FormatBoard(const Grid& grid)
{
    std::string text;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const std::int32_t code = grid[col][row];
            // Stays '?' for a code that no branch below takes, so a broken board still prints
            // instead of throwing.
            char c = '?';
            if (code == kEmptyCell)
                c = '.';
            else if (IsBall(code))
                c = static_cast<char>('0' + code);
            else if (IsAnnounced(code))
                c = static_cast<char>('a' + code - kAnnouncedBase - 1);
            else if (code < 0)
                c = '*';
            text += c;
        }
        text += '\n';
    }
    return text;
}

// Only the cell counts are checked here; an unknown character passes through and is refused once
// ParseBoard reads the result.
std::string WithRows(std::string_view picture, int firstRow, std::string_view rows)
{
    const auto cells = [](std::string_view text) {
        std::string out;
        for (const char c : text)
            if (!IsBlank(c))
                out += c;
        return out;
    };
    // With the blanks gone, row r starts at exactly r * kBoardSize.
    std::string board = cells(picture);
    const std::string replacement = cells(rows);
    // A negative firstRow wraps to a huge offset. For -1 and one row, at + 9 wraps round to 0 and
    // would pass the size test, hence the separate firstRow < 0.
    const std::size_t at = static_cast<std::size_t>(firstRow) * kBoardSize;
    if (board.size() != kBoardSize * kBoardSize || replacement.size() % kBoardSize != 0 || firstRow < 0
        || at + replacement.size() > board.size())
        throw std::invalid_argument("the rows do not fit the board picture");
    // Equal lengths on both sides keep the board at 81 cells; empty rows change nothing.
    board.replace(at, replacement.size(), replacement);
    std::string text;
    for (int row = 0; row < kBoardSize; ++row)
        text += board.substr(static_cast<std::size_t>(row) * kBoardSize, kBoardSize) + '\n';
    return text;
}

int CountBalls(const Grid& grid)
{
    int n = 0;
    for (const auto& column : grid)
        for (const std::int32_t code : column)
            n += IsBall(code) ? 1 : 0;
    return n;
}

} // namespace gemrow::test
