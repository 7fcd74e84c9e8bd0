// What each kind of turn says, in the language in use, from the turn's facts. Each sentence is one whole text for
// the translators, its counts in plural forms.
#include "TurnTelling.h"

#include "CellContents.h"
#include "Engine.h"
#include "ShownCell.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace gemrow {

// The translators' context of the spoken turns.
struct TurnTexts {
    // Gives the struct a static tr() whose context is gemrow::TurnTexts, so the free functions
    // below can translate without being members of a QObject. Renaming the context would detach
    // the catalogue entries.
    Q_DECLARE_TR_FUNCTIONS(gemrow::TurnTexts)
};

namespace {

// The colour is kept beside the cell because the cell may no longer hold the ball: one that a line
// took away in the same turn is still listed.
struct PlacedBall {
    CellPos cell;
    std::int32_t colour;
};

// "синий на В5, красные на А9, Б9": the balls by colour, each colour where it first comes.
QString Balls(const std::vector<PlacedBall>& balls)
{
    // The order of first appearance is kept, so the listing follows the order of the balls handed
    // in.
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
        // The word's form goes by the number of cells in this group, not by all the balls listed.
        const ColourForm form = places.size() == 1 ? ColourForm::One : ColourForm::Several;
        // Announcement uses the same text and the same translators' note, so both share one
        // catalogue entry; a change to either here must be made there too.
        groups << TurnTexts::tr("%1 на %2", "a colour, and the cells of its balls")
                      .arg(ColourWord(colour, form), places.join(QStringLiteral(", ")));
    }
    return groups.join(QStringLiteral(", "));
}

// The balls of a board, row by row from the top.
std::vector<PlacedBall> BallsWhere(const Grid& field, auto&& wanted)
{
    // Grid is indexed column first, while the walk goes row by row; swapping the loops would
    // change the order in which the balls are spoken.
    std::vector<PlacedBall> balls;
    for (std::uint8_t row = 0; row < kBoardSize; ++row)
        for (std::uint8_t col = 0; col < kBoardSize; ++col)
            if (IsBall(field[col][row]) && wanted(CellPos{col, row}))
                balls.push_back({CellPos{col, row}, field[col][row]});
    return balls;
}

QString Score(std::int32_t score)
{
    return TurnTexts::tr("Счёт: %1.").arg(score);
}

// What the strip shows, and the board's landing markers with it; nothing while it shows nothing.
QString Announcement(const TurnFacts& facts)
{
    const BoardFacts& now = facts.after;
    // An empty text is a valid result here: TellTurn drops it before joining the sentences.
    if (!ComingColoursShown(now.GameStatus, facts.showColours))
        return {};
    QStringList coming;
    for (int slot = 0; slot < kNextCount; ++slot) {
        const QString colour = ColourWord(now.NextColors[slot]);
        const CellPos cell = now.NextPos[slot];
        // OnBoard is tested first because the position indexes the field next. A cell not shown as
        // a landing marker is left out, and the colour is told alone.
        if (OnBoard(cell.col, cell.row)
            && ShownCell::OnBoard(now.Field[cell.col][cell.row], facts.showCells, false).kind()
                   == ShownCell::Kind::Landing)
            coming << TurnTexts::tr("%1 на %2", "a colour, and the cells of its balls").arg(colour, CellPlace(cell));
        else
            coming << colour;
    }
    return TurnTexts::tr("Следующие: %1.").arg(coming.join(QStringLiteral(", ")));
}

// Positions count as well as colours, so an announcement with the same colours but another landing
// cell is told again after a move without a drop.
bool AnnouncementChanged(const TurnFacts& facts)
{
    return facts.before.NextColors != facts.after.NextColors || facts.before.NextPos != facts.after.NextPos;
}

QString Line(const RemovedLine& line)
{
    // Known cells give the length directly; otherwise it is worked back from the points. In the
    // sentences below the points choose the plural form through %n, and the length is filled in as
    // plain text.
    const int length = line.cells.empty() ? LineLength(line.points) : static_cast<int>(line.cells.size());
    const int points = line.points;
    if (line.cells.empty()) {
        if (!IsBall(line.colour))
            return TurnTexts::tr("Убран ряд из %1 шаров: плюс %n очков.", nullptr, points).arg(length);
        return TurnTexts::tr("Убран ряд из %1 %2 шаров: плюс %n очков.", nullptr, points)
            .arg(QString::number(length), ColourWord(line.colour, ColourForm::OfMany));
    }
    // The cells are in scan order, so the first and the last are the two ends of the line.
    const QString from = CellPlace(line.cells.front());
    const QString to = CellPlace(line.cells.back());
    if (!IsBall(line.colour))
        return TurnTexts::tr("Убран ряд из %1 шаров от %2 до %3: плюс %n очков.", nullptr, points)
            .arg(QString::number(length), from, to);
    return TurnTexts::tr("Убран ряд из %1 %2 шаров от %3 до %4: плюс %n очков.", nullptr, points)
        .arg(QString::number(length), ColourWord(line.colour, ColourForm::OfMany), from, to);
}

// Writes colour only when the cell is found; on a miss the caller's value stays as it was. With
// several lines through one cell, the first in the list gives the colour.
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
    // The balls that came are the change in the count plus those removed. With 20 balls before, a
    // line of 5 gone and 15 after, 15 - 20 + 5 = 0, so nothing dropped. Only a sum of exactly
    // kNextCount is taken as a drop.
    int removed = 0;
    for (const RemovedLine& line : facts.lines)
        removed += line.cells.empty() ? LineLength(line.points) : static_cast<int>(line.cells.size());
    if (facts.after.BallCount - facts.before.BallCount + removed != kNextCount)
        return {};
    std::vector<PlacedBall> balls;
    for (std::uint8_t row = 0; row < kBoardSize; ++row)
        for (std::uint8_t col = 0; col < kBoardSize; ++col) {
            // For a move, beforeDrop already has the ball at its destination, so the moved ball is
            // not mistaken for a dropped one.
            if (IsBall(beforeDrop[col][row]))
                continue;
            const CellPos cell{col, row};
            // The colour now on the board is tried first; if the cell is empty, InLine replaces it
            // with the colour of the line that took the ball.
            std::int32_t colour = facts.after.Field[col][row];
            if (IsBall(colour) || InLine(facts.lines, cell, colour))
                balls.push_back({cell, colour});
        }
    return balls;
}

QString End(GameEnd end)
{
    // There is no default, so a compiler can warn when a new GameEnd has no sentence; the return
    // after the switch covers values outside the enumeration.
    switch (end) {
    case GameEnd::None: return {};
    case GameEnd::BoardFull: return TurnTexts::tr("Игра окончена: на поле нет места для новых шаров.");
    case GameEnd::Player: return TurnTexts::tr("Игра окончена.");
    case GameEnd::DayOver: return TurnTexts::tr("Игра окончена: прошли сутки игры.");
    }
    return {};
}

void TellMove(const TurnFacts& facts, QStringList& said)
{
    const MoveFacts move = MoveOf(facts);
    said << TurnTexts::tr("%1 шар перешёл с %2 на %3.")
                .arg(ColourWord(move.colour), CellPlace(move.from), CellPlace(move.to));
    // The board as it stood between the move and the drop, rebuilt because the facts hold only the
    // boards before and after the whole turn.
    Grid moved = facts.before.Field;
    moved[move.from.col][move.from.row] = kEmptyCell;
    moved[move.to.col][move.to.row] = move.colour;
    // A turn whose move removes a line drops nothing, so every line of a turn that dropped came after the drop.
    const std::vector<PlacedBall> dropped = Dropped(facts, moved);
    if (!dropped.empty())
        said << TurnTexts::tr("Упали шары: %1.").arg(Balls(dropped));
    for (const RemovedLine& line : facts.lines)
        said << Line(line);
    // After a drop the announcement is told even if it happens to equal the former one.
    if (!dropped.empty() || AnnouncementChanged(facts))
        said << Announcement(facts);
    // When the game ends, TellTurn says the score after the end sentence, so it is left out here.
    if (facts.end == GameEnd::None)
        said << Score(facts.after.Score);
}

void TellUndo(const TurnFacts& facts, QStringList& said)
{
    said << TurnTexts::tr("Ход отменён.");
    const Grid& was = facts.before.Field;
    const Grid& is = facts.after.Field;
    // A copy, so that it can be discarded. If the restored board lacks the ball at the start of
    // its way, the recorded move does not match, and the change is told only as balls returned and
    // removed.
    std::optional<MoveFacts> back = facts.undone;
    if (back && is[back->from.col][back->from.row] != back->colour)
        back.reset();
    if (back)
        said << TurnTexts::tr("%1 шар вернулся с %2 на %3.")
                    .arg(ColourWord(back->colour), CellPlace(back->to), CellPlace(back->from));
    const auto changed = [&](CellPos c) { return was[c.col][c.row] != is[c.col][c.row]; };
    // The moved ball has its own sentence and is left out of both lists. Undoing a move that
    // completed a line of 5 tells the mover's return and lists the other 4 as gained; the
    // destination is empty on both boards and so unchanged.
    const auto gained = BallsWhere(is, [&](CellPos c) { return changed(c) && !(back && c == back->from); });
    const auto lost = BallsWhere(was, [&](CellPos c) {
        // A ball of another colour on the destination is not the moved one and is still listed. A
        // cell that changed from one colour to another appears in both lists.
        return changed(c) && !(back && c == back->to && was[c.col][c.row] == back->colour);
    });
    if (!gained.empty())
        said << TurnTexts::tr("Вернулись на поле: %1.").arg(Balls(gained));
    if (!lost.empty())
        said << TurnTexts::tr("Убраны с поля: %1.").arg(Balls(lost));
    said << Announcement(facts) << Score(facts.after.Score);
}

} // namespace

// Aggregate initialisation: the position fills the BoardPosition base, then the values follow the
// order of the members' declaration, which must be kept in step with this list.
BoardFacts BoardFacts::Of(const TurnState& state)
{
    return BoardFacts{state.Position(), state.Selected, CellPos{state.SelCol, state.SelRow},
                      CellPos{state.DestCol, state.DestRow}, state.GameStatus};
}

// The start is the selection before the turn, when the ball still stood there and its colour can
// be read; the destination is read after the turn. The selection must be a cell of the board.
MoveFacts MoveOf(const TurnFacts& facts)
{
    const CellPos from = facts.before.Sel;
    return MoveFacts{facts.before.Field[from.col][from.row], from, facts.after.Dest};
}

int LineLength(std::int32_t points)
{
    // Searching through LinePoints keeps the two in agreement if the scoring changes. The shortest
    // length with these points wins.
    for (int length = kMinRun; length <= kBoardSize; ++length)
        if (LinePoints(length) == points)
            return length;
    return 0;
}

// Gathers the sentences in the order they are to be heard, adds the end of the game for whatever
// kind of turn, then drops the empty ones, capitalises the rest and joins them.
QString TellTurn(const TurnFacts& facts)
{
    QStringList said;
    const BoardFacts& now = facts.after;
    switch (facts.kind) {
    // Such a turn may still carry an end of the game, which is told below.
    case TurnKind::Nothing: break;
    case TurnKind::Selection:
        said << TurnTexts::tr("Выбран %1 шар на %2.")
                    .arg(ColourWord(now.Field[now.Sel.col][now.Sel.row]), CellPlace(now.Sel));
        break;
    case TurnKind::NoPath:
        said << TurnTexts::tr("Нет пути с %1 на %2.").arg(CellPlace(now.Sel), CellPlace(now.Dest));
        break;
    case TurnKind::Move: TellMove(facts, said); break;
    case TurnKind::StripDrop: {
        // No ball moved, so the board before the turn is itself the board before the drop.
        const std::vector<PlacedBall> dropped = Dropped(facts, facts.before.Field);
        said << TurnTexts::tr("Шары упали без хода: %1.").arg(Balls(dropped));
        said << Announcement(facts);
        break;
    }
    case TurnKind::Undo: TellUndo(facts, said); break;
    case TurnKind::NewGame:
        said << TurnTexts::tr("Новая игра. На поле: %1.")
                    .arg(Balls(BallsWhere(now.Field, [](CellPos) { return true; })));
        said << Announcement(facts);
        break;
    case TurnKind::Load:
        said << TurnTexts::tr("Игра загружена. На поле %n шаров.", nullptr, now.BallCount);
        said << Score(now.Score) << Announcement(facts);
        break;
    }
    if (facts.end != GameEnd::None)
        said << End(facts.end) << Score(now.Score);
    // A null QString equals an empty one, so this removes the silent announcements; left in, they
    // would put extra blanks into the joined text.
    said.removeAll(QString());
    // A language may start a sentence with a colour's word, which its catalogue gives in lower case.
    for (QString& sentence : said)
        sentence = Capitalised(sentence);
    return said.join(QLatin1Char(' '));
}

} // namespace gemrow
