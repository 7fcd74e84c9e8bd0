// The facts of a command gathered from the state before it, the services during it and the state after it.
#include "TurnNarrator.h"

#include "SpokenNotice.h"

namespace gemrow {

// A depth count brackets each command. The outermost Begin takes a snapshot of the state,
// ScoreShown and GameOver add lines and an ending while the rules run, and the matching Finish
// sets the snapshot against the state by then and queues the telling. Each Begin needs its Finish,
// or later commands count as nested.
TurnNarrator::TurnNarrator(const GameState& state, QWidget* parent)
    : m_state(state), m_notice(std::make_unique<SpokenNotice>(parent))
{
}

// Defined here, where SpokenNotice is a complete type, as the unique_ptr needs to delete it.
TurnNarrator::~TurnNarrator() = default;

void TurnNarrator::Begin(Command command)
{
    if (m_depth++ > 0)
        return;
    m_command = command;
    m_before = BoardFacts::Of(m_state);
    m_shownScore = m_state.Score;
    m_lines.clear();
    m_end = GameEnd::None;
    m_told = false;
}

void TurnNarrator::ScoreShown()
{
    if (m_depth == 0)
        return;
    const std::int32_t step = m_state.Score - m_shownScore;
    // Moved on before the early return, so a rise that is not told never swells the next line's
    // points: 10, 20, 32 gives steps of 10, then 12.
    m_shownScore = m_state.Score;
    if (m_command != Command::BoardRelease || step <= 0 || m_end != GameEnd::None)
        return;
    RemovedLine line;
    line.points = step;
    for (std::uint8_t row = 0; row < kBoardSize; ++row)
        for (std::uint8_t col = 0; col < kBoardSize; ++col)
            if (IsBall(m_state.WaveField[col][row]) && !IsBall(m_state.Field[col][row])) {
                line.cells.push_back(CellPos{col, row});
                line.colour = m_state.WaveField[col][row];
            }
    // Anything but one line's worth of cells is not what a blink leaves: then its points alone are told.
    if (static_cast<int>(line.cells.size()) != LineLength(step)) {
        line.cells.clear();
        line.colour = 0;
    }
    m_lines.push_back(line);
}

void TurnNarrator::GameOver()
{
    TurnKind kind = TurnKind::Nothing;
    m_end = GameEnd::Player;
    if (m_depth > 0) {
        switch (m_command) {
        case Command::BoardRelease:
            kind = TurnKind::Move; // only a move's drop fills the board
            m_end = GameEnd::BoardFull;
            break;
        case Command::StripClick:
            kind = TurnKind::StripDrop;
            m_end = GameEnd::BoardFull;
            break;
        case Command::ClockTick: m_end = GameEnd::DayOver; break;
        default: break;
        }
    }
    m_notice->SayNow(TellTurn(Facts(kind)));
    // Inside a command, this keeps the outermost Finish from telling the same turn again.
    m_told = m_depth > 0;
}

void TurnNarrator::Finish(TurnKind kind)
{
    // A nested Finish only lowers the count, say from 2 to 1; a stray one cannot take it below
    // zero.
    if (m_depth == 0 || --m_depth > 0)
        return;
    // Kept for a later undo, whose facts include it; a new or loaded game drops it.
    if (kind == TurnKind::Move)
        m_lastMove = MoveOf(Facts(kind));
    else if (kind == TurnKind::NewGame || kind == TurnKind::Load)
        m_lastMove.reset();
    if (!m_told)
        m_notice->Say(TellTurn(Facts(kind)));
    m_told = false;
}

TurnFacts TurnNarrator::Facts(TurnKind kind) const
{
    TurnFacts facts;
    facts.kind = kind;
    facts.before = m_before;
    facts.after = BoardFacts::Of(m_state);
    facts.lines = m_lines;
    facts.end = m_end;
    facts.showColours = m_state.ShowNextColors;
    facts.showCells = m_state.ShowNextOnField;
    if (kind == TurnKind::Undo)
        facts.undone = m_lastMove;
    return facts;
}

void TurnNarrator::Say(const QString& text)
{
    m_notice->Say(text);
}

void TurnNarrator::Hush()
{
    m_notice->Hush();
}

} // namespace gemrow
