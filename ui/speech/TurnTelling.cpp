// What each kind of turn says, in Russian, from the turn's facts.
#include "TurnTelling.h"

#include "CellContents.h"
#include "Engine.h"
#include "ShownCell.h"

#include <QStringList>

#include <algorithm>

namespace gemrow {

namespace {

struct PlacedBall {
    CellPos cell;
    std::int32_t colour;
};

// The noun after a number: 1, 21 "очко"; 2 to 4, 22 "очка"; 5 to 20 "очков".
QString Counted(int n, const char* one, const char* few, const char* many)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* word = many;
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = one;
        else if (last >= 2 && last <= 4)
            word = few;
    }
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

// "синий на В5, красные на А9, Б9": the balls by colour, each colour where it first comes.
QString Balls(const std::vector<PlacedBall>& balls)
{
    std::vector<std::int32_t> colours;
    for (const PlacedBall& ball : balls)
        if (std::find(colours.begin(), colours.end(), ball.colour) == colours.end())
            colours.push_back(ball.colour);
    QStringList groups;
    for (const std::int32_t colour : colours) {
        QStringList places;
        for (const PlacedBall& ball : balls)
            if (ball.colour == colour)
                places << CellPlace(ball.cell);
        const ColourForm form = places.size() == 1 ? ColourForm::One : ColourForm::Several;
        groups << ColourWord(colour, form) + QStringLiteral(" на ") + places.join(QStringLiteral(", "));
    }
    return groups.join(QStringLiteral(", "));
}

// The balls of a board, row by row from the top.
std::vector<PlacedBall> BallsWhere(const Grid& field, auto&& wanted)
{
    std::vector<PlacedBall> balls;
    for (std::uint8_t row = 0; row < kBoardSize; ++row)
        for (std::uint8_t col = 0; col < kBoardSize; ++col)
            if (IsBall(field[col][row]) && wanted(CellPos{col, row}))
                balls.push_back({CellPos{col, row}, field[col][row]});
    return balls;
}

QString Score(std::int32_t score)
{
    return QStringLiteral("Счёт: ") + QString::number(score) + QLatin1Char('.');
}

// What the strip shows, and the board's landing markers with it; nothing while it shows nothing.
QString Announcement(const TurnFacts& facts)
{
    const BoardFacts& now = facts.after;
    if (!ComingColoursShown(now.GameStatus, facts.showColours))
        return {};
    QStringList coming;
    for (int slot = 0; slot < kNextCount; ++slot) {
        QString text = ColourWord(now.NextColors[slot]);
        const CellPos cell = now.NextPos[slot];
        if (OnBoard(cell.col, cell.row)
            && ShownCell::OnBoard(now.Field[cell.col][cell.row], facts.showCells, false).kind()
                   == ShownCell::Kind::Landing)
            text += QStringLiteral(" на ") + CellPlace(cell);
        coming << text;
    }
    return QStringLiteral("Следующие: ") + coming.join(QStringLiteral(", ")) + QLatin1Char('.');
}

bool AnnouncementChanged(const TurnFacts& facts)
{
    return facts.before.NextColors != facts.after.NextColors || facts.before.NextPos != facts.after.NextPos;
}

QString Line(const RemovedLine& line)
{
    const int length = line.cells.empty() ? LineLength(line.points) : static_cast<int>(line.cells.size());
    QString text = QStringLiteral("Убран ряд из ") + QString::number(length) + QLatin1Char(' ');
    if (IsBall(line.colour))
        text += ColourWord(line.colour, ColourForm::OfMany) + QLatin1Char(' ');
    text += QStringLiteral("шаров");
    if (!line.cells.empty())
        text += QStringLiteral(" от ") + CellPlace(line.cells.front()) + QStringLiteral(" до ")
                + CellPlace(line.cells.back());
    return text + QStringLiteral(": плюс ") + Counted(line.points, "очко", "очка", "очков") + QLatin1Char('.');
}

bool InLine(const std::vector<RemovedLine>& lines, CellPos cell, std::int32_t& colour)
{
    for (const RemovedLine& line : lines)
        if (std::find(line.cells.begin(), line.cells.end(), cell) != line.cells.end()) {
            colour = line.colour;
            return true;
        }
    return false;
}

// The balls a drop put on the board: cells that held no ball before it and hold one now, or held one that a
// line took away in the same turn. Empty when the counts say nothing dropped.
std::vector<PlacedBall> Dropped(const TurnFacts& facts, const Grid& beforeDrop)
{
    int removed = 0;
    for (const RemovedLine& line : facts.lines)
        removed += line.cells.empty() ? LineLength(line.points) : static_cast<int>(line.cells.size());
    if (facts.after.BallCount - facts.before.BallCount + removed != kNextCount)
        return {};
    std::vector<PlacedBall> balls;
    for (std::uint8_t row = 0; row < kBoardSize; ++row)
        for (std::uint8_t col = 0; col < kBoardSize; ++col) {
            if (IsBall(beforeDrop[col][row]))
                continue;
            const CellPos cell{col, row};
            std::int32_t colour = facts.after.Field[col][row];
            if (IsBall(colour) || InLine(facts.lines, cell, colour))
                balls.push_back({cell, colour});
        }
    return balls;
}

QString End(GameEnd end)
{
    switch (end) {
    case GameEnd::None: return {};
    case GameEnd::BoardFull: return QStringLiteral("Игра окончена: на поле нет места для новых шаров.");
    case GameEnd::Player: return QStringLiteral("Игра окончена.");
    case GameEnd::DayOver: return QStringLiteral("Игра окончена: прошли сутки игры.");
    }
    return {};
}

void TellMove(const TurnFacts& facts, QStringList& said)
{
    const MoveFacts move = MoveOf(facts);
    said << BallName(move.colour) + QStringLiteral(" перешёл с ") + CellPlace(move.from)
                + QStringLiteral(" на ") + CellPlace(move.to) + QLatin1Char('.');
    Grid moved = facts.before.Field;
    moved[move.from.col][move.from.row] = kEmptyCell;
    moved[move.to.col][move.to.row] = move.colour;
    // A turn whose move removes a line drops nothing, so every line of a turn that dropped came after the drop.
    const std::vector<PlacedBall> dropped = Dropped(facts, moved);
    if (!dropped.empty())
        said << QStringLiteral("Упали шары: ") + Balls(dropped) + QLatin1Char('.');
    for (const RemovedLine& line : facts.lines)
        said << Line(line);
    if (!dropped.empty() || AnnouncementChanged(facts))
        said << Announcement(facts);
    if (facts.end == GameEnd::None)
        said << Score(facts.after.Score);
}

void TellUndo(const TurnFacts& facts, QStringList& said)
{
    said << QStringLiteral("Ход отменён.");
    const Grid& was = facts.before.Field;
    const Grid& is = facts.after.Field;
    std::optional<MoveFacts> back = facts.undone;
    if (back && is[back->from.col][back->from.row] != back->colour)
        back.reset();
    if (back)
        said << BallName(back->colour) + QStringLiteral(" вернулся с ") + CellPlace(back->to)
                    + QStringLiteral(" на ") + CellPlace(back->from) + QLatin1Char('.');
    const auto changed = [&](CellPos c) { return was[c.col][c.row] != is[c.col][c.row]; };
    const auto gained = BallsWhere(is, [&](CellPos c) { return changed(c) && !(back && c == back->from); });
    const auto lost = BallsWhere(was, [&](CellPos c) {
        return changed(c) && !(back && c == back->to && was[c.col][c.row] == back->colour);
    });
    if (!gained.empty())
        said << QStringLiteral("Вернулись на поле: ") + Balls(gained) + QLatin1Char('.');
    if (!lost.empty())
        said << QStringLiteral("Убраны с поля: ") + Balls(lost) + QLatin1Char('.');
    said << Announcement(facts) << Score(facts.after.Score);
}

} // namespace

BoardFacts BoardFacts::Of(const TurnState& state)
{
    return BoardFacts{state.Position(), state.Selected, CellPos{state.SelCol, state.SelRow},
                      CellPos{state.DestCol, state.DestRow}, state.GameStatus};
}

MoveFacts MoveOf(const TurnFacts& facts)
{
    const CellPos from = facts.before.Sel;
    return MoveFacts{facts.before.Field[from.col][from.row], from, facts.after.Dest};
}

int LineLength(std::int32_t points)
{
    for (int length = kMinRun; length <= kBoardSize; ++length)
        if (LinePoints(length) == points)
            return length;
    return 0;
}

QString TellTurn(const TurnFacts& facts)
{
    QStringList said;
    const BoardFacts& now = facts.after;
    switch (facts.kind) {
    case TurnKind::Nothing: break;
    case TurnKind::Selection:
        said << QStringLiteral("Выбран ") + ColourWord(now.Field[now.Sel.col][now.Sel.row])
                    + QStringLiteral(" шар на ") + CellPlace(now.Sel) + QLatin1Char('.');
        break;
    case TurnKind::NoPath:
        said << QStringLiteral("Нет пути с ") + CellPlace(now.Sel) + QStringLiteral(" на ") + CellPlace(now.Dest)
                    + QLatin1Char('.');
        break;
    case TurnKind::Move: TellMove(facts, said); break;
    case TurnKind::StripDrop: {
        const std::vector<PlacedBall> dropped = Dropped(facts, facts.before.Field);
        said << QStringLiteral("Шары упали без хода: ") + Balls(dropped) + QLatin1Char('.');
        said << Announcement(facts);
        break;
    }
    case TurnKind::Undo: TellUndo(facts, said); break;
    case TurnKind::NewGame:
        said << QStringLiteral("Новая игра. На поле: ") + Balls(BallsWhere(now.Field, [](CellPos) { return true; }))
                    + QLatin1Char('.');
        said << Announcement(facts);
        break;
    case TurnKind::Load:
        said << QStringLiteral("Игра загружена. На поле ") + Counted(now.BallCount, "шар", "шара", "шаров")
                    + QLatin1Char('.');
        said << Score(now.Score) << Announcement(facts);
        break;
    }
    if (facts.end != GameEnd::None)
        said << End(facts.end) << Score(now.Score);
    said.removeAll(QString());
    return said.join(QLatin1Char(' '));
}

} // namespace gemrow
