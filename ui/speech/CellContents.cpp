// The names of what board cells and preview squares show, and the cells' places, in the language in use.
#include "CellContents.h"

#include <QCoreApplication>

namespace gemrow {

// The translators' context of these names.
struct CellTexts {
    Q_DECLARE_TR_FUNCTIONS(gemrow::CellTexts)
};

namespace {

// In the game's colour order, 1 to 7: the word for one ball ("синий шар"), for several ("синие шары"), and after a
// number of five or more ("пять синих шаров"); a language whose colours do not change gives all three alike.
struct ColourWords {
    const char* one;
    const char* several;
    const char* ofMany;
};
const ColourWords kColours[kColorCount] = {
    {QT_TRANSLATE_NOOP("gemrow::CellTexts", "синий"), QT_TRANSLATE_NOOP("gemrow::CellTexts", "синие"),
     QT_TRANSLATE_NOOP("gemrow::CellTexts", "синих")},
    {QT_TRANSLATE_NOOP("gemrow::CellTexts", "голубой"), QT_TRANSLATE_NOOP("gemrow::CellTexts", "голубые"),
     QT_TRANSLATE_NOOP("gemrow::CellTexts", "голубых")},
    {QT_TRANSLATE_NOOP("gemrow::CellTexts", "красный"), QT_TRANSLATE_NOOP("gemrow::CellTexts", "красные"),
     QT_TRANSLATE_NOOP("gemrow::CellTexts", "красных")},
    {QT_TRANSLATE_NOOP("gemrow::CellTexts", "зелёный"), QT_TRANSLATE_NOOP("gemrow::CellTexts", "зелёные"),
     QT_TRANSLATE_NOOP("gemrow::CellTexts", "зелёных")},
    {QT_TRANSLATE_NOOP("gemrow::CellTexts", "жёлтый"), QT_TRANSLATE_NOOP("gemrow::CellTexts", "жёлтые"),
     QT_TRANSLATE_NOOP("gemrow::CellTexts", "жёлтых")},
    {QT_TRANSLATE_NOOP("gemrow::CellTexts", "розовый"), QT_TRANSLATE_NOOP("gemrow::CellTexts", "розовые"),
     QT_TRANSLATE_NOOP("gemrow::CellTexts", "розовых")},
    {QT_TRANSLATE_NOOP("gemrow::CellTexts", "коричневый"),
     QT_TRANSLATE_NOOP("gemrow::CellTexts", "коричневые"),
     QT_TRANSLATE_NOOP("gemrow::CellTexts", "коричневых")},
};

} // namespace

QString Capitalised(QString sentence)
{
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

QString BallName(std::int32_t color)
{
    return Capitalised(CellTexts::tr("%1 шар", "a ball of a colour").arg(ColourWord(color)));
}

QString ShownName(const ShownCell& cell)
{
    switch (cell.kind()) {
    case ShownCell::Kind::Ball: return BallName(cell.colour());
    case ShownCell::Kind::Selected:
        return Capitalised(CellTexts::tr("%1 шар, выбран", "the selected ball").arg(ColourWord(cell.colour())));
    case ShownCell::Kind::Landing:
        return Capitalised(CellTexts::tr("Здесь появится %1 шар", "an announced ball's cell").arg(ColourWord(cell.colour())));
    case ShownCell::Kind::Empty:
    case ShownCell::Kind::PathStep: break;
    }
    return CellTexts::tr("Пусто", "an empty cell");
}

QString CellPlace(int col, int row)
{
    if (!OnBoard(col, row))
        return {};
    //: The board's nine columns, left to right: the alphabet's first nine letters, as a chessboard's.
    const QString letters = CellTexts::tr("АБВГДЕЖЗИ", "column letters");
    const QChar letter = letters.size() == kBoardSize ? letters[col] : QChar(u'A' + col);
    return CellTexts::tr("%1%2", "a cell's column letter and row number").arg(letter).arg(row + 1);
}

QString BoardCellName(const GameState& state, int col, int row)
{
    return CellTexts::tr("%1, %2", "what a cell shows, and where it is")
        .arg(ShownName(ShownCell::OnBoard(state, col, row)), CellPlace(col, row));
}

QString ColourWord(std::int32_t color, ColourForm form)
{
    if (!IsBall(color))
        return {};
    const ColourWords& words = kColours[color - 1];
    switch (form) {
    case ColourForm::One: return CellTexts::tr(words.one);
    case ColourForm::Several: return CellTexts::tr(words.several);
    case ColourForm::OfMany: return CellTexts::tr(words.ofMany);
    }
    return {};
}

} // namespace gemrow
