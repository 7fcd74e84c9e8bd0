// The names in Russian of what board cells and preview squares show, and the cells' places.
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

} // namespace

QString BallName(std::int32_t color)
{
    QString colour = ColourWord(color);
    if (!colour.isEmpty())
        colour[0] = colour[0].toUpper();
    return colour + QStringLiteral(" шар");
}

QString ShownName(const ShownCell& cell)
{
    switch (cell.kind()) {
    case ShownCell::Kind::Ball: return BallName(cell.colour());
    case ShownCell::Kind::Selected: return BallName(cell.colour()) + QStringLiteral(", выбран");
    case ShownCell::Kind::Landing:
        return QStringLiteral("Здесь появится ") + ColourWord(cell.colour()) + QStringLiteral(" шар");
    case ShownCell::Kind::Empty:
    case ShownCell::Kind::PathStep: break;
    }
    return QStringLiteral("Пусто");
}

QString CellPlace(int col, int row)
{
    if (!OnBoard(col, row))
        return {};
    return QString::fromUtf8(kColumnLetters[col]) + QString::number(row + 1);
}

QString BoardCellName(const GameState& state, int col, int row)
{
    return ShownName(ShownCell::OnBoard(state, col, row)) + QStringLiteral(", ") + CellPlace(col, row);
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
