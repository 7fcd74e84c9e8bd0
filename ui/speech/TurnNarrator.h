// Tells each turn once it is over, through the spoken notice. The window brackets every command that runs the
// rules; the services the rules call meanwhile note the lines removed and the end of a game.
#pragma once

#include "GameState.h"
#include "TurnTelling.h"

#include <memory>
#include <optional>

class QWidget;

namespace gemrow {

class SpokenNotice;

class TurnNarrator {
public:
    // What set the rules going.
    enum class Command { BoardRelease, StripClick, Undo, NewGame, Load, EndCommand, ClockTick };

    // The notice's widgets are children of parent.
    TurnNarrator(const GameState& state, QWidget* parent);
    ~TurnNarrator();

    // Before the command runs the rules. A command that starts inside another one (a tick while a dialog of
    // the first is open) is part of the first.
    void Begin(Command command);
    // UpdateScoreLabels. During a board release, each rise of the score is one removed line, whose cells the
    // blink left in the board's backup: balls there, and none on the board.
    void ScoreShown();
    // ShowResultDialog, before the dialog opens: the turn so far, why the game ended and the score, said
    // before the dialog is read.
    void GameOver();
    // After the command: what it turned out to be. Nothing is said for a command that changed nothing.
    void Finish(TurnKind kind);

    // Says a notice that is no turn's (the zoom's), in its turn with the others.
    void Say(const QString& text);
    // Before the window is made anew: what was said is not said again when it shows.
    void Hush();

private:
    TurnFacts Facts(TurnKind kind) const;

    const GameState& m_state;
    std::unique_ptr<SpokenNotice> m_notice;
    int m_depth = 0;
    Command m_command = Command::BoardRelease;
    BoardFacts m_before;
    std::int32_t m_shownScore = 0;
    std::vector<RemovedLine> m_lines;
    GameEnd m_end = GameEnd::None;
    bool m_told = false;
    // The last move carried out, which an undo takes back.
    std::optional<MoveFacts> m_lastMove;
};

} // namespace gemrow
