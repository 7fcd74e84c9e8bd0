// The shown codes of board cells and preview squares, their names in Russian, and the cells' places.
#include "CellContents.h"

namespace gemrow {

namespace {

// In the game's colour order, 1 to 7: the word for one ball, for several, and after a number of five or more.
struct ColourWords {
    const char* one;
    const char* several;
    const char* ofMany;
};
const ColourWords kColours[kColorCount] = {
    {"синий", "синие", "синих"},          {"голубой", "голубые", "голубых"},
    {"красный", "красные", "красных"},    {"зелёный", "зелёные", "зелёных"},
    {"жёлтый", "жёлтые", "жёлтых"},       {"розовый", "розовые", "розовых"},
    {"коричневый", "коричневые", "коричневых"},
};

// The columns' letters, left to right: the alphabet's first nine, as a chessboard's run from the left.
const char* const kColumnLetters[kBoardSize] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И"};

QString Ball(std::int32_t color)
{
    QString colour = ColourWord(color);
    colour[0] = colour[0].toUpper();
    return colour + QStringLiteral(" шар");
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
        return QStringLiteral("Здесь появится ") + ColourWord(code - kAnnouncedBase) + QStringLiteral(" шар");
    return Empty();
}

QString StripColorName(std::int32_t color)
{
    return IsBall(color) ? Ball(color) : Empty();
}

QString CellPlace(int col, int row)
{
    if (!OnBoard(col, row))
        return {};
    return QString::fromUtf8(kColumnLetters[col]) + QString::number(row + 1);
}

QString BoardCellName(const GameState& state, int col, int row)
{
    return BoardCodeName(ShownBoardCode(state, col, row)) + QStringLiteral(", ") + CellPlace(col, row);
}

QString ColourWord(std::int32_t color, ColourForm form)
{
    if (!IsBall(color))
        return {};
    const ColourWords& words = kColours[color - 1];
    switch (form) {
    case ColourForm::One: return QString::fromUtf8(words.one);
    case ColourForm::Several: return QString::fromUtf8(words.several);
    case ColourForm::OfMany: return QString::fromUtf8(words.ofMany);
    }
    return {};
}

} // namespace gemrow
