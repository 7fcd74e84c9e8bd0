// Writes the fuzz targets' seed corpora with the game's own writers: settings files from the settings
// dialog's writer, hall of fame tables after real games, and games saved part-way with clicks to play on.
#include "Cp1251.h"
#include "Engine.h"
#include "FuzzSupport.h"
#include "HallFile.h"
#include "HallTable.h"
#include "SavedGameFile.h"
#include "SettingsFile.h"

#include <QDir>

#include <cstdio>
#include <vector>

namespace gemrow::fuzz {
namespace {

QString g_root;

void Put(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString dir = g_root + '/' + QString::fromLatin1(target);
    FUZZ_CHECK(QDir().mkpath(dir));
    WriteFile(dir + '/' + name, bytes);
}

PlayerNameText Name(const QString& text)
{
    return ToPlayerName(text);
}

// The settings dialog's writer, over no file or over one a player edited by hand.
void SettingsSeeds()
{
    struct Seed {
        const char* name;
        QByteArray before;
        QString player;
        int showNext;
        unsigned sounds; // bit i: delete, select, move, stop, result, animate delete, animate move
    };
    const Seed seeds[] = {
        {"defaults.ini", {}, QStringLiteral("Инкогнито"), 2, 0x7F},
        {"quiet.ini", {}, QStringLiteral("Иван Петров"), 0, 0x00},
        {"colours-only.ini", {}, QStringLiteral("Player One"), 1, 0x55},
        {"long-name.ini", {}, QStringLiteral("Абвгдеёжзийклмнопрстуфхцчшщ"), 2, 0x2A},
        {"blank-edged-name.ini", {}, QStringLiteral("  Ann \"the\" best "), 1, 0x0F},
        {"hand-edited.ini",
         "; gemrow settings\n[Window]\nLeft=10\nTop=$20\n\n[SOUND]\nVolume=7\nmOvE=0x0\n\n[Custom]\nKeep=yes\n",
         QStringLiteral("Мария"), 1, 0x3C},
        {"crlf.ini", "[Player]\r\nName='Quoted'\r\n[Next]\r\nShowNext=-1\r\n[Animation]\r\nMove=+1\r\n",
         QStringLiteral("Quoted"), 0, 0x71},
    };
    const QString path = ScratchFile("seed.ini");
    for (const Seed& s : seeds) {
        QFile::remove(path);
        if (!s.before.isNull())
            WriteFile(path, s.before);
        GameState state;
        state.PlayerName = Name(s.player);
        state.ShowNextColors = s.showNext >= 1;
        state.ShowNextOnField = s.showNext == 2;
        bool* flags[] = {&state.SoundDelete, &state.SoundSelect, &state.SoundMove,    &state.SoundStop,
                         &state.SoundResult, &state.AnimateDelete, &state.AnimateMove};
        for (int i = 0; i < 7; ++i)
            *flags[i] = (s.sounds >> i) & 1;
        FUZZ_CHECK(!WriteSettings(path, state).has_value());
        Put("profile", QString::fromLatin1(s.name), ReadFile(path));
    }
}

// Clicks the fuzz target reads after a saved game: a cell is its index col * 9 + row, 250 the preview strip,
// 251 the Back command.
struct Player {
    GameState& st;
    Engine& engine;
    std::mt19937 rng;
    QByteArray clicks;

    void Click(int cell)
    {
        engine.DrawGridGameFieldMouseDown(MouseButton::Left, LeftButtonHeld, cell / 9, cell % 9);
        engine.DrawGridGameFieldMouseUp(MouseButton::Left, 0, cell / 9, cell % 9);
        clicks += static_cast<char>(cell);
    }

    // A ball to a free cell, mostly one next to a ball of its colour so that lines form now and then.
    void Act()
    {
        if (rng() % 40 == 0 && st.UndoAvailable) {
            engine.MenuBackClick();
            clicks += static_cast<char>(251);
            return;
        }
        std::vector<int> balls, free;
        for (int cell = 0; cell < 81; ++cell)
            (IsBall(st.Field[cell / 9][cell % 9]) ? balls : free).push_back(cell);
        const int ball = balls[rng() % balls.size()];
        int target = free[rng() % free.size()];
        const std::int32_t colour = st.Field[ball / 9][ball % 9];
        for (const int cell : free)
            for (const int near : {cell - 9, cell + 9, cell - 1, cell + 1})
                if (near >= 0 && near < 81 && near != ball && st.Field[near / 9][near % 9] == colour && rng() % 3 == 0)
                    target = cell;
        Click(ball);
        Click(target);
    }
};

// Games played by a simple player, saved as the Save command saves them, with the next clicks after them;
// the results go into a hall of fame table.
void GameSeeds()
{
    GameState hall;
    ResetHallOfFame(hall);
    Put("hall", QStringLiteral("empty-table.hof"), [] {
        GameState fresh;
        ResetHallOfFame(fresh);
        const QString path = ScratchFile("seed.hof");
        FUZZ_CHECK(WriteHallFile(path, fresh.HallOfFame));
        return ReadFile(path);
    }());

    const QString names[] = {QStringLiteral("Иван"), QStringLiteral("Ann"), QStringLiteral("Абвгдеёжзийклмнопрст"),
                             QStringLiteral("Player"), QString()};
    const QString path = ScratchFile("seed.gmr");
    for (unsigned game = 0; game < 12; ++game) {
        GameState st;
        st.PlayerName = Name(names[game % std::size(names)]);
        Services ws(100 + game);
        Engine engine(st, ws, ws);
        Player player{st, engine, std::mt19937(200 + game), {}};
        engine.NewGame();
        const int saveAt = 5 + static_cast<int>(game) * 9;
        int actions = 0;
        QByteArray saved;
        while (st.GameStatus == Status::Playing) {
            ws.draws = 0;
            if (actions == saveAt) {
                TSavedGame record;
                record.PlayerName = st.PlayerName;
                record.Password = PasswordText::FromBytes(ScramblePassword(game % 2 ? "Secret1" : ""));
                record.Field = st.Field;
                record.Score = st.Score;
                record.BallCount = st.BallCount;
                record.NextColors = st.NextColors;
                record.NextPos = st.NextPos;
                record.ElapsedTime = actions / 8640.0;
                FUZZ_CHECK(WriteSavedGameFile(path, record));
                saved = ReadFile(path);
                player.clicks.clear();
            }
            player.Act();
            ++actions;
            if (!saved.isEmpty() && player.clicks.size() >= 96)
                break;
        }
        if (!saved.isEmpty())
            Put("savedgame", QStringLiteral("game-%1.gmr").arg(game, 2, 10, QLatin1Char('0')), saved + player.clicks);
        if (game < 2) // a record and nothing after it
            Put("savedgame", QStringLiteral("bare-%1.gmr").arg(game), saved);

        // Every game ends in the table, as the result dialog puts it there.
        while (st.GameStatus == Status::Playing) {
            ws.draws = 0;
            player.Act();
        }
        hall.HallOfFame[kHallSlots - 1] = THallEntry{st.PlayerName, st.Score, (actions + 1) / 4320.0};
        SortHallOfFame(hall);
        if (game % 4 == 3) {
            const QString hof = ScratchFile("seed.hof");
            FUZZ_CHECK(WriteHallFile(hof, hall.HallOfFame));
            Put("hall", QStringLiteral("after-%1-games.hof").arg(game + 1), ReadFile(hof));
        }
    }
}

} // namespace
} // namespace gemrow::fuzz

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    gemrow::fuzz::g_root = QFile::decodeName(argv[1]);
    gemrow::fuzz::SettingsSeeds();
    gemrow::fuzz::GameSeeds();
    return 0;
}
