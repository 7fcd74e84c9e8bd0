// Plays the opening of a seeded game with a greedy player and saves a picture of the main window, or of every
// window. Usage: gemrow-screenshot [--zoom <percent>] [--marks] <output.png>; --marks shows the colours' marks on
//        the balls.
//        gemrow-screenshot [--zoom <percent>] --windows <folder> <help file>: each window as WindowShots.h lists
//        them, in the colours of the desktop it runs on.
//        --zoom draws the game at one of its zoom steps, as a player's settings file would.
// Settings and hall of fame files go to a temporary folder.
#include "DesktopHost.h"
#include "Forms.h"
#include "GameApplication.h"
#include "GameLanguage.h"
#include "HistoryFile.h"
#include "GamePaths.h"
#include "LongestRun.h"
#include "MainWindowParts.h"
#include "NullServices.h"
#include "TFormMain.h"
#include "WindowShots.h"
#include "WindowSystem.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <utility>
#include <random>

namespace {

using namespace gemrow;

struct Move {
    int fromCol = -1, fromRow = -1, toCol = -1, toRow = -1;
};

// The move that scores most, else the one that builds the longest run.
Move ChooseMove(const GameState& state)
{
    Move best;
    int bestValue = -1;
    NullServices services; // a trial move on a copy of the state: no window, no waiting
    for (int fc = 0; fc < kBoardSize; ++fc)
        for (int fr = 0; fr < kBoardSize; ++fr) {
            if (!IsBall(state.Field[fc][fr]))
                continue;
            for (int tc = 0; tc < kBoardSize; ++tc)
                for (int tr = 0; tr < kBoardSize; ++tr) {
                    if (!IsFree(state.Field[tc][tr]))
                        continue;
                    GameState trial = state;
                    trial.AnimateMove = trial.AnimateDelete = false;
                    trial.SelCol = fc, trial.SelRow = fr, trial.DestCol = tc, trial.DestRow = tr;
                    Engine engine(trial, services, services);
                    if (!engine.FindPathAndMove())
                        continue;
                    const int run = test::LongestRunThrough(trial.Field, CellPos{std::uint8_t(tc), std::uint8_t(tr)},
                                                            trial.Field[tc][tr]);
                    engine.RemoveLines();
                    const int value = (trial.Score - state.Score) * 100 + run;
                    if (value > bestValue)
                        bestValue = value, best = Move{fc, fr, tc, tr};
                }
        }
    return best;
}

// Five weeks of a player getting better, the same on every run: three dozen games ending on 17 December 2026,
// their scores rising with the ups and downs of real play, under the default name.
bool WriteSampleHistory(const QString& path)
{
    std::mt19937 random(20261217);
    QByteArray text(kHistoryHeader.data(), static_cast<qsizetype>(kHistoryHeader.size()));
    constexpr int kGames = 36;
    for (int i = 0; i < kGames; ++i) {
        HistoryGame game;
        const int day = 12 + i;
        game.ended = {2026, day <= 30 ? 11 : 12, day <= 30 ? day : day - 30, 19 + i % 4, (i * 17) % 60, (i * 31) % 60, 180};
        game.player = HistoryPlayerName(kDefaultPlayerName);
        game.score = std::max(0, 20 + i * 3 / 2 + std::uniform_int_distribution<int>(-18, 18)(random));
        game.playSeconds = 240 + game.score * 9 + std::uniform_int_distribution<int>(0, 300)(random);
        game.lines = game.score / 6 + 1;
        game.lineBalls = game.lines * 5 + game.score % 3;
        game.moves = game.lines * 4 + 30 + std::uniform_int_distribution<int>(0, 20)(random);
        game.end = i % 9 == 4 ? GameEnding::EndCommand : GameEnding::BoardFull;
        const std::string line = HistoryLine(game);
        text.append(line.data(), static_cast<qsizetype>(line.size()));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The same game on every run, played at once: a fixed seed, no waits, the desktop's clock.
class SeededSystem final : public SystemServices {
public:
    void Sleep(int) override {}
    double CurrentTime() override { return m_clock.CurrentTime(); }
    int RandomBelow(int bound) override
    {
        return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(m_random);
    }
    void Randomize() override { m_random.seed(20261216); }
    // The evening the sample history ends.
    LocalTime LocalNow() override { return {2026, 12, 17, 23, 30, 0, 180}; }

private:
    DesktopSystemServices m_clock;
    std::mt19937 m_random{20261216};
};

} // namespace

int main(int argc, char* argv[])
{
    QByteArray zoom;
    // The game's own Russian unless another language is asked for, whatever the desktop's: the pictures are the
    // same on any machine.
    QByteArray language = "ru";
    for (bool option = true; option;) {
        option = false;
        for (const auto& [name, value] : {std::pair{"--zoom", &zoom}, std::pair{"--language", &language}}) {
            if (argc > 2 && std::strcmp(argv[1], name) == 0) {
                *value = argv[2];
                argv[2] = argv[0];
                argv += 2;
                argc -= 2;
                option = true;
            }
        }
    }
    const bool marks = argc == 3 && std::strcmp(argv[1], "--marks") == 0;
    const bool windows = argc == 4 && std::strcmp(argv[1], "--windows") == 0;
    if (argc != (marks ? 3 : windows ? 4 : 2)) {
        std::fprintf(stderr, "usage: gemrow-screenshot [--zoom <percent>] [--language ru|en] [--marks] <output.png>\n"
                             "       gemrow-screenshot [--zoom <percent>] [--language ru|en] --windows <folder> "
                             "<help file>\n");
        return 2;
    }
    const char* const output = argv[windows ? 2 : argc - 1];
    gemrow::UseSharedMemoryBuffers();
    QApplication app(argc, argv);
    if (windows)
        SetUpApplication(app);
    UseLanguage(StoredLanguage(language.toStdString()).value_or(Language::Russian));
    QTemporaryDir files;
    if (!zoom.isEmpty()) {
        QFile settings(files.filePath("gemrow.ini"));
        if (!settings.open(QIODevice::WriteOnly) || settings.write("[Board]\nZoom=" + zoom + "\n") < 0)
            return 1;
    }
    SeededSystem system;
    DesktopHost desktop(ThisProgramPaths());
    // The games the pictures end are kept in a history of their own, not the player's.
    WindowPaths paths = desktop.Services().paths;
    paths.history = PlayerFile(files.filePath("gemrow.history"));
    const HostServices real = desktop.Services();
    CreateForms(files.filePath("gemrow.ini"), files.filePath("gemrow.hof"),
                {system, real.messages, real.files, real.links, real.help, real.sounds, paths});
    TFormMain& window = *FormMain;
    window.show();

    // Played through the window, as a player plays: the menu's new game, then clicks on the board.
    const test::MainWindowParts ui = test::FindMainWindowParts(window);
    if (!ui.missing.isEmpty()) {
        std::fprintf(stderr, "the main window has no %s\n", qPrintable(ui.missing.join(QStringLiteral(", "))));
        DestroyForms();
        return 1;
    }
    GameState& state = window.state();
    state.FirstNewGame = false;
    state.SoundSelect = state.SoundMove = state.SoundDelete = state.SoundStop = false;
    state.ShowMarks = marks;
    ui.MenuNew->trigger();
    for (int turn = 0; turn < 14 && state.GameStatus == Status::Playing; ++turn) {
        const Move move = ChooseMove(state);
        if (move.fromCol < 0)
            break;
        test::ClickCell(*ui.DrawGridGameField, move.fromCol, move.fromRow);
        test::ClickCell(*ui.DrawGridGameField, move.toCol, move.toRow);
    }
    // Leave a ball selected, as a player in mid-turn sees the board.
    const Move next = ChooseMove(state);
    if (next.fromCol >= 0)
        test::ClickCell(*ui.DrawGridGameField, next.fromCol, next.fromRow);
    window.setWindowTitle(QStringLiteral("Gemrow - 0:04:27"));

    if (windows && !WriteSampleHistory(paths.history.path))
        return 1;
    const bool saved = windows ? SaveWindowShots(QString::fromLocal8Bit(output), QString::fromLocal8Bit(argv[3]))
                               : window.grab().save(QString::fromLocal8Bit(output));
    DestroyForms();
    return saved ? 0 : 1;
}
