// The shown codes of board cells and preview squares, and their names in Russian.
#include "CellContents.h"

namespace gemrow {

namespace {

// In the game's colour order, 1 to 7; the announcement's phrase takes them in lower case.
const char* const kColourNames[kColorCount] = {"Синий",  "Голубой", "Красный",   "Зелёный",
                                               "Жёлтый", "Розовый", "Коричневый"};

QString Ball(std::int32_t color)
{
    return QString::fromUtf8(kColourNames[color - 1]) + QStringLiteral(" шар");
}

QString Empty()
{
    return QStringLiteral("Пусто");
}

} // namespace

std::int32_t ShownBoardCode(const GameState& state, int col, int row)
{
    std::int32_t code = state.Field[col][row];
    if (!state.ShowNextOnField && code > kAnnouncedBase)
        code = kEmptyCell;
    if (state.Selected && state.SelCol == col && state.SelRow == row)
        code += kSelectedOffset;
    return code;
}

std::int32_t ShownStripColor(const GameState& state, int col)
{
    const bool inGame = state.GameStatus == Status::Playing || state.GameStatus == Status::Paused;
    if (!inGame || !state.ShowNextColors)
        return 0;
    return state.NextColors[col];
}

QString BoardCodeName(std::int32_t code)
{
    if (IsBall(code))
        return Ball(code);
    if (IsBall(code - kSelectedOffset))
        return Ball(code - kSelectedOffset) + QStringLiteral(", выбран");
    if (IsAnnounced(code))
        return QStringLiteral("Здесь появится ") + Ball(code - kAnnouncedBase).toLower();
    return Empty();
}

QString StripColorName(std::int32_t color)
{
    return IsBall(color) ? Ball(color) : Empty();
}

} // namespace gemrow
