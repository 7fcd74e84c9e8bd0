// Writes the fuzz targets' seed corpora with the game's own writers: settings files from the settings
// dialog's writer, hall of fame tables after real games, games saved part-way with clicks to play on, and
// game histories added to game by game; then, made from those, the damaged and foreign files the unit tests
// build, so that the corpus replays reach the readers' refusals too.
#include "Cp1251.h"
#include "Engine.h"
#include "FuzzSupport.h"
#include "HallFile.h"
#include "HallTable.h"
#include "HistoryFile.h"
#include "SavedGameFile.h"
#include "SettingsFile.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

namespace gemrow::fuzz {
namespace {

// Every seed passes through this folder: Put writes into it and Seed reads back from it. The clean
// files come first, made by the game's own writers and by games played here, and the damaged ones
// are then cut or patched from them, so main sets this root before any seed function and runs the
// clean makers ahead of the damaging ones. A check that fails on the way aborts the program, which
// can leave the folder partly filled.
QString g_root;

void Put(const char* target, const QString& name, const QByteArray& bytes)
{
    // One folder per target, because each target is fed only its own kind of file.
    const QString dir = g_root + '/' + QString::fromLatin1(target);
    // mkpath also succeeds when the folder is already there, so a second run into the same root
    // simply replaces files of the same name.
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
        // Null means there is no file before the write. Anything else is put on disk first, so the
        // writer has to work into text it did not make.
        QByteArray before;
        QString player;
        int showNext;
        // For example 0x55 has bits 0, 2, 4 and 6 set: the delete, move and result sounds and the
        // animated move are on, the other four are off.
        unsigned flags; // bit i: delete, select, move, stop, result, animate delete, animate move, marks
    };
    // The first five start from nothing and vary only name and flags. The last two start from text
    // with mixed-case section and key names, other number forms, single quotes, CR LF ends and
    // sections the game does not own, which the rewrite must cope with.
    const Seed seeds[] = {
        {"defaults.ini", {}, QStringLiteral("Инкогнито"), 2, 0x7F},
        {"quiet.ini", {}, QStringLiteral("Иван Петров"), 0, 0x00},
        {"colours-only.ini", {}, QStringLiteral("Player One"), 1, 0x55},
        {"long-name.ini", {}, QStringLiteral("Абвгдеёжзийклмнопрстуфхцчшщ"), 2, 0xAA},
        {"blank-edged-name.ini", {}, QStringLiteral("  Ann \"the\" best "), 1, 0x0F},
        {"hand-edited.ini",
         "; gemrow settings\n[Window]\nLeft=10\nTop=$20\n\n[SOUND]\nVolume=7\nmOvE=0x0\n\n[Custom]\nKeep=yes\n"
         "\n[board]\nMARKS=yes\n",
         QStringLiteral("Мария"), 1, 0xBC},
        {"crlf.ini", "[Player]\r\nName='Quoted'\r\n[Next]\r\nShowNext=-1\r\n[Animation]\r\nMove=+1\r\n",
         QStringLiteral("Quoted"), 0, 0x71},
    };
    const QString path = ScratchFile("seed.ini");
    for (const Seed& s : seeds) {
        // Without this the writer would find the previous seed's file and carry its contents over.
        // The result is ignored because on the first pass there may be nothing to remove.
        QFile::remove(path);
        // The test is for null, not for empty: a seed given as {} is null and so gets no file at
        // all.
        if (!s.before.isNull())
            WriteFile(path, s.before);
        GameState state;
        state.PlayerName = Name(s.player);
        // One number becomes the pair of preview flags: 0 clears both, 1 shows the colours only, 2
        // sets both. ShowNextOnField is thus never set without ShowNextColors, the pairing the
        // profile target checks.
        state.ShowNextColors = s.showNext >= 1;
        state.ShowNextOnField = s.showNext == 2;
        // The order here is the bit order of Seed::flags. Moving an entry would silently give the
        // named seeds other settings.
        bool* flags[] = {&state.SoundDelete, &state.SoundSelect, &state.SoundMove,    &state.SoundStop,
                         &state.SoundResult, &state.AnimateDelete, &state.AnimateMove, &state.ShowMarks};
        for (int i = 0; i < 8; ++i)
            *flags[i] = (s.flags >> i) & 1;
        // A value returned by WriteSettings means failure, so an empty result is the good case.
        FUZZ_CHECK(!WriteSettings(path, state).has_value());
        Put("profile", QString::fromLatin1(s.name), ReadFile(path));
    }
}

// Clicks the fuzz target reads after a saved game: a cell is its index col * 9 + row, 250 the preview strip,
// 251 the Back command.
struct Player {
    // Must be the state that engine was built on: Act chooses its cells from st but moves only
    // through engine.
    GameState& st;
    Engine& engine;
    // Separate from the generator in Services, so choosing clicks does not use up the game's own
    // random numbers.
    std::mt19937 rng;
    // One byte per click in the code the saved game target plays back. GameSeeds empties it at the
    // moment of saving.
    QByteArray clicks;

    void Click(int cell)
    {
        // Press and release on the same cell, exactly as the target replays a cell byte. Cell 40,
        // for instance, is column 4, row 4.
        engine.DrawGridGameFieldMouseDown(MouseButton::Left, LeftButtonHeld, cell / 9, cell % 9);
        engine.DrawGridGameFieldMouseUp(MouseButton::Left, 0, cell / 9, cell % 9);
        // A cell is 0 to 80, so it stays below the 3 * 81 bound of the target, whose remainder by
        // 81 gives the same cell back.
        clicks += static_cast<char>(cell);
    }

    // A ball to a free cell, mostly one next to a ball of its colour so that lines form now and then.
    void Act()
    {
        // About one action in 40 goes back. The random number is drawn before UndoAvailable is
        // looked at, so the sequence moves on by one either way.
        if (rng() % 40 == 0 && st.UndoAvailable) {
            engine.MenuBackClick();
            clicks += static_cast<char>(251);
            return;
        }
        // The picks below take a remainder by the size of each list, so neither may be empty: call
        // this only while a game is in play with both balls and free cells on the board.
        std::vector<int> balls, free;
        for (int cell = 0; cell < 81; ++cell)
            (IsBall(st.Field[cell / 9][cell % 9]) ? balls : free).push_back(cell);
        const int ball = balls[rng() % balls.size()];
        // The fallback when no cell beside a matching ball is chosen. In the loop below each match
        // takes over with a chance of one in three, and a later match replaces an earlier one. The
        // ball being moved is left out as a neighbour, since it will no longer stand there.
        int target = free[rng() % free.size()];
        const std::int32_t colour = st.Field[ball / 9][ball % 9];
        for (const int cell : free)
            for (const int near : {cell - 9, cell + 9, cell - 1, cell + 1})
                if (near >= 0 && near < 81 && near != ball && st.Field[near / 9][near % 9] == colour && rng() % 3 == 0)
                    target = cell;
        // First the ball, then its goal. No path between them is looked for here, so a pair may
        // ask for a move the rules refuse; the clicks are recorded all the same.
        Click(ball);
        Click(target);
    }
};

// Games played by a simple player, saved as the Save command saves them, with the next clicks after them;
// the results go into a hall of fame table.
void GameSeeds()
{
    // One table for all twelve games, so each file written from it holds the results of the games
    // before it too.
    GameState hall;
    ResetHallOfFame(hall);
    // Built and called in place, on a state of its own, so that the table being filled below is
    // not involved.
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
    // Both generators are seeded from the game's number, so a game's random choices do not depend
    // on the games played before it.
    for (unsigned game = 0; game < 12; ++game) {
        GameState st;
        st.PlayerName = Name(names[game % std::size(names)]);
        Services ws(100 + game);
        Engine engine(st, ws, ws);
        Player player{st, engine, std::mt19937(200 + game), {}};
        engine.NewGame();
        // Saves fall at 5, 14, 23 and so on up to 104 actions, which gives boards from early and
        // late play.
        const int saveAt = 5 + static_cast<int>(game) * 9;
        int actions = 0;
        QByteArray saved;
        while (st.GameStatus == Status::Playing) {
            // Services aborts once its count of draws reaches 100000, a limit meant for a single
            // action. Without the reset a long game would add up to it.
            ws.draws = 0;
            // Tested before the action, so the record holds the board after exactly saveAt
            // actions.
            if (actions == saveAt) {
                // Times are parts of a day, so 1 / 8640 is ten seconds an action: a save after 5
                // actions says 50 seconds. Odd games get a password, even ones an empty one.
                const TSavedGame record = SaveRecord(st, game % 2 ? "Secret1" : "", actions / 8640.0);
                FUZZ_CHECK(WriteSavedGameFile(path, record));
                saved = ReadFile(path);
                // Earlier clicks are already in the board that was saved; only later ones belong
                // after the record. The target restores with its own random numbers and with no
                // undo at hand, so the replay may drift from this game, and it passes over a Back
                // byte it cannot use.
                player.clicks.clear();
            }
            player.Act();
            ++actions;
            // An action adds one or two bytes, so the tail stops at 96 or 97, well under the 256
            // actions the target plays.
            if (!saved.isEmpty() && player.clicks.size() >= 96)
                break;
        }
        // A game that ended before its save point has no record and gives no file here. The number
        // is padded to two digits, as in game-03.gmr.
        if (!saved.isEmpty())
            Put("savedgame", QStringLiteral("game-%1.gmr").arg(game, 2, 10, QLatin1Char('0')), saved + player.clicks);
        // bare-0.gmr is also what DamagedSavedGameSeeds starts from, so its name and contents
        // matter beyond this function.
        if (game < 2) // a record and nothing after it
            Put("savedgame", QStringLiteral("bare-%1.gmr").arg(game), saved);

        // Every game ends in the table, as the result dialog puts it there.
        while (st.GameStatus == Status::Playing) {
            // The loop above may have stopped with the game still in play. It is finished here,
            // with the same reset for each action, so that the table gets a final score.
            ws.draws = 0;
            player.Act();
        }
        // Here an action counts as twenty seconds. Only the actions of the first loop are counted,
        // not those that finished the game.
        EnterHallOfFame(hall, THallEntry{st.PlayerName, st.Score, (actions + 1) / 4320.0});
        // True for games 3, 7 and 11, giving the tables after 4, 8 and 12 games. The first of
        // these is the base of DamagedHallSeeds.
        if (game % 4 == 3) {
            const QString hof = ScratchFile("seed.hof");
            FUZZ_CHECK(WriteHallFile(hof, hall.HallOfFame));
            Put("hall", QStringLiteral("after-%1-games.hof").arg(game + 1), ReadFile(hof));
        }
    }
}

QByteArray Seed(const char* target, const char* name)
{
    // Reads a file that an earlier seed function put there; if it is missing, ReadFile aborts.
    return ReadFile(g_root + '/' + QString::fromLatin1(target) + '/' + QString::fromLatin1(name));
}

// "Иван" as another program would write it in UTF-8, and a name with the one byte code page 1251 leaves out.
const QByteArray kUtf8Name = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";
const QByteArray kCp1251GapName = "Ann\x98\x98";

// Settings files cut short, with values the keys cannot take, names in another encoding, and junk.
void DamagedSettingsSeeds()
{
    // The cuts below are byte positions in this file as the settings writer lays it out, so a
    // change to that layout moves what they cut.
    const QByteArray whole = Seed("profile", "quiet.ini");
    // 99999999999 does not fit in 32 bits, $2G has a digit that is not hexadecimal, and
    // foreign-twice.ini sets the same key three times under two spellings. The junk entry states
    // its length because its first byte is zero, which would otherwise end it at once.
    const std::pair<const char*, QByteArray> seeds[] = {
        {"damaged-empty.ini", QByteArray()},
        {"damaged-cut-in-first-line.ini", whole.left(5)},
        {"damaged-cut-before-equals.ini", whole.left(13)},
        {"damaged-cut-mid-value.ini", whole.left(whole.indexOf('\n', 10) - 3)},
        {"damaged-bad-values.ini", "[Next]\nShowNext=7\n[Sound]\nDelete=99999999999\nSelect=5\nMove=false\nStop=0x1\n"
                                   "Result=$2G\n[Animation]\nDelete=-1\nMove=\n"},
        {"damaged-show-next-minus-one.ini", "[Next]\nShowNext=-1\n"},
        {"foreign-utf8-name.ini", "[Player]\nName=" + kUtf8Name + "\n"},
        {"foreign-cp1251-gap-name.ini", "[Player]\nName=" + kCp1251GapName + "\n"},
        {"foreign-long-name.ini", "[Player]\nName=" + QByteArray(300, 'n') + "\n"},
        {"foreign-empty-name.ini", "[Player]\nName=\n"},
        {"foreign-twice.ini", "[Sound]\nMove=0\n[sound]\nmove=1\nMove=1\n"},
        {"foreign-no-final-newline.ini", "[Player]\nName=Bob"},
        {"foreign-binary-junk.ini", QByteArray("\0\xff[\x01=\n]]==\0\n", 13)},
    };
    for (const auto& [name, bytes] : seeds)
        Put("profile", QString::fromLatin1(name), bytes);
}

// Hall of fame files cut short or too long, and records with fields no game writes.
void DamagedHallSeeds()
{
    const QByteArray whole = Seed("hall", "after-4-games.hof");
    // The cuts and the patched record count on a whole file; a short one would make the seeds'
    // names untrue.
    FUZZ_CHECK(whole.size() == kHallFileSize);
    // Decodes the first record, changes it and puts it back before the untouched rest. The length
    // stays right, so the changed field is the only thing wrong.
    const auto withFirst = [&](const std::function<void(THallEntry&)>& change) {
        THallEntry entry = DecodeHallRecord(whole);
        change(entry);
        return EncodeHallRecord(entry) + whole.sliced(kHallRecordSize);
    };
    // Patched in the bytes, as the length is the first byte of the record.
    QByteArray nameLength = whole;
    nameLength[0] = '\xFF'; // past the 20 characters of the field
    // Times are parts of a day, so 1.5 is 36 hours. NaN has its own seed because every ordered
    // comparison with it is false, and a plain range test can miss it.
    const std::pair<const char*, QByteArray> seeds[] = {
        {"damaged-empty.hof", QByteArray()},
        {"damaged-one-record.hof", whole.left(kHallRecordSize)},
        {"damaged-329-bytes.hof", whole.left(kHallFileSize - 1)},
        {"damaged-400-bytes.hof", whole + QByteArray(70, '\x7F')},
        {"damaged-name-length-255.hof", nameLength},
        {"damaged-negative-points.hof", withFirst([](THallEntry& e) { e.Points = -1; })},
        {"damaged-nan-time.hof",
         withFirst([](THallEntry& e) { e.GameTime = std::numeric_limits<double>::quiet_NaN(); })},
        {"damaged-infinite-time.hof",
         withFirst([](THallEntry& e) { e.GameTime = std::numeric_limits<double>::infinity(); })},
        {"damaged-negative-time.hof", withFirst([](THallEntry& e) { e.GameTime = -0.5; })},
        {"damaged-time-past-a-day.hof", withFirst([](THallEntry& e) { e.GameTime = 1.5; })},
        {"foreign-utf8-name.hof",
         withFirst([](THallEntry& e) { e.Name = PlayerNameText::FromBytes(kUtf8Name.toStdString()); })},
        {"foreign-cp1251-gap-name.hof",
         withFirst([](THallEntry& e) { e.Name = PlayerNameText::FromBytes(kCp1251GapName.toStdString()); })},
    };
    for (const auto& [name, bytes] : seeds)
        Put("hall", QString::fromLatin1(name), bytes);
}

// Saved games cut short or too long, of another version, and with boards, counts, colours, cells, scores,
// times and names that no game saves.
void DamagedSavedGameSeeds()
{
    const QByteArray whole = Seed("savedgame", "bare-0.gmr");
    const SavedGameRead read = DecodeSavedGame(whole);
    // The base has to load, or a seed could be refused for a fault other than the one it is named
    // after.
    FUZZ_CHECK(read.fault == SavedGameFault::None);
    const TSavedGame base = read.game;

    // An empty cell that is no landing cell, and the first landing cell, for the changes below.
    CellPos free{};
    bool found = false;
    // Both loops test found, so the search stops at the first fit, going down each column in turn.
    for (std::uint8_t col = 0; col < kBoardSize && !found; ++col)
        for (std::uint8_t row = 0; row < kBoardSize && !found; ++row) {
            const CellPos cell{col, row};
            // Landing cells are passed over because a code put there would also disturb an
            // announced ball, and the seed would break two rules at once.
            found = base.Field[col][row] == kEmptyCell
                    && std::find(base.NextPos.begin(), base.NextPos.end(), cell) == base.NextPos.end();
            if (found)
                free = cell;
        }
    // Without a fit, free would still be column 0, row 0, and the seeds would change the wrong
    // cell unnoticed.
    FUZZ_CHECK(found);
    const CellPos landing = base.NextPos[0];

    // Every change starts from a fresh copy of base, so the seeds do not build on one another.
    const auto changed = [&](const std::function<void(TSavedGame&)>& change) {
        TSavedGame game = base;
        change(game);
        return EncodeSavedGame(game);
    };
    // The version is bytes 0 and 1 of the file, not a field changed through the record; the target
    // takes only 1 and 0 as the right version.
    const auto version = [&](int major, int minor) {
        QByteArray bytes = whole;
        bytes[0] = static_cast<char>(major);
        bytes[1] = static_cast<char>(minor);
        return bytes;
    };
    // Byte 2 is the length of the name, at most 20, and byte 23 that of the password, at most 12.
    // The decoder cuts longer ones to fit: 21 reads as 20, and 13 reads as 12 with
    // PasswordOverlong set.
    const auto lengthByte = [&](int at, int length) {
        QByteArray bytes = whole;
        bytes[at] = static_cast<char>(length);
        return bytes;
    };
    // Changes the cell and leaves BallCount alone, so a ball code placed on an empty cell also
    // makes the count wrong by one.
    const auto cell = [&](CellPos at, std::int32_t code) {
        return changed([=](TSavedGame& g) { g.Field[at.col][at.row] = code; });
    };
    // A file shorter than a record is unreadable before its version is looked at, so the two-byte
    // seed tests length. The foreign text is 18 bytes repeated 30 times, 540 in all, long enough
    // to be refused for its version instead. For the landing cell of another colour, the remainder
    // by 7 plus 1 turns 1 into 2 and 7 into 1, so the colour is valid but never the announced one.
    const std::pair<const char*, QByteArray> seeds[] = {
        {"damaged-empty.gmr", QByteArray()},
        {"damaged-version-only.gmr", whole.first(2)},
        {"damaged-393-bytes.gmr", whole.first(kSavedGameSize - 1)},
        {"damaged-400-bytes.gmr", whole + QByteArray(6, '\xFF')},
        {"foreign-version-1.1.gmr", version(1, 1)},
        {"foreign-version-0.0.gmr", version(0, 0)},
        {"foreign-version-2.0.gmr", version(2, 0)},
        {"foreign-version-255.255.gmr", version(255, 255)},
        {"foreign-text.gmr", QByteArray("Gemrow saved game\n").repeated(30)},
        {"damaged-code-8.gmr", cell(free, 8)},
        {"damaged-code-11-selected.gmr", cell(free, 11)},
        {"damaged-code-20.gmr", cell(free, 20)},
        {"damaged-code-28.gmr", cell(landing, 28)},
        {"damaged-code-minus-1-path.gmr", cell(free, -1)},
        {"damaged-code-int-max.gmr", cell(free, std::numeric_limits<std::int32_t>::max())},
        {"damaged-announced-off-landing.gmr", cell(free, kAnnouncedBase + 3)},
        {"damaged-landing-other-colour.gmr",
         changed([&](TSavedGame& g) { g.Field[landing.col][landing.row] = kAnnouncedBase + g.NextColors[0] % 7 + 1; })},
        {"damaged-count-above-balls.gmr", changed([](TSavedGame& g) { g.BallCount += 1; })},
        {"damaged-ball-not-counted.gmr", cell(free, 4)},
        {"damaged-count-negative.gmr", changed([](TSavedGame& g) { g.BallCount = -5; })},
        {"damaged-79-balls.gmr",
         changed([](TSavedGame& g) {
             // Fills all 81 cells with balls, the three landing cells included.
             for (auto& column : g.Field)
                 column.fill(4);
             // Only two landing cells get their announced balls back; the third stays under a
             // ball.
             for (int i = 0; i < 2; ++i)
                 g.Field[g.NextPos[i].col][g.NextPos[i].row] = kAnnouncedBase + g.NextColors[i];
             // 81 less 2 is 79, so the count agrees with the board and what remains wrong is the
             // room: three balls are due and two cells are open.
             g.BallCount = 79;
         })},
        {"damaged-colour-0.gmr", changed([](TSavedGame& g) { g.NextColors[1] = 0; })},
        {"damaged-colour-8.gmr", changed([](TSavedGame& g) { g.NextColors[2] = 8; })},
        {"damaged-column-9.gmr", changed([](TSavedGame& g) { g.NextPos[0].col = 9; })},
        {"damaged-row-255.gmr", changed([](TSavedGame& g) { g.NextPos[1].row = 255; })},
        {"damaged-landing-cells-alike.gmr", changed([](TSavedGame& g) { g.NextPos[2] = g.NextPos[0]; })},
        {"damaged-score-negative.gmr", changed([](TSavedGame& g) { g.Score = -1; })},
        {"damaged-score-past-bound.gmr", changed([](TSavedGame& g) { g.Score = kMaxSavedScore + 1; })},
        {"damaged-time-nan.gmr",
         changed([](TSavedGame& g) { g.ElapsedTime = std::numeric_limits<double>::quiet_NaN(); })},
        {"damaged-time-past-a-day.gmr", changed([](TSavedGame& g) { g.ElapsedTime = std::nextafter(1.0, 2.0); })},
        {"damaged-time-negative.gmr", changed([](TSavedGame& g) { g.ElapsedTime = -1e-9; })},
        {"damaged-name-length-21.gmr", lengthByte(2, 21)},
        {"damaged-password-length-13.gmr", lengthByte(23, 13)},
        {"foreign-utf8-name.gmr",
         changed([](TSavedGame& g) { g.PlayerName = PlayerNameText::FromBytes(kUtf8Name.toStdString()); })},
        {"foreign-cp1251-gap-name.gmr",
         changed([](TSavedGame& g) { g.PlayerName = PlayerNameText::FromBytes(kCp1251GapName.toStdString()); })},
    };
    for (const auto& [name, bytes] : seeds)
        Put("savedgame", QString::fromLatin1(name), bytes);
}

// Histories added to game by game as the game adds them, then lines damaged every way the reader refuses, and
// files of another version or no header of ours.
void HistorySeeds()
{
    const QString path = ScratchFile("seed.history");
    // Starts from no file each time, so the first append has to create the history, and the result
    // holds exactly the number of games asked for.
    const auto added = [&](int games) {
        QFile::remove(path);
        const char* const players[] = {"Иван", "Ann", "", "Абвгдеёжзийклмнопрст"};
        // Minutes from UTC. 840 is 14 hours, the widest offset used here; damaged-times.history
        // goes one minute past it.
        const int offsets[] = {180, -330, 0, 840, -840};
        const GameEnding ends[] = {GameEnding::BoardFull, GameEnding::EndCommand, GameEnding::DayOver};
        for (int i = 0; i < games; ++i) {
            // The day stays within 1 to 28, good for any month. Names, offsets and endings repeat
            // every 4, 5 and 3 games, so no combination of the three comes twice within 60 games.
            const HistoryGame game{LocalTime{2026, 12, 1 + i % 28, i % 24, i % 60, (i * 7) % 60, offsets[i % 5]},
                                   players[i % 4], 40 + (i * 37) % 90, 60 + i * 13, 20 + i, i % 7, (i % 7) * 5,
                                   ends[i % 3]};
            FUZZ_CHECK(AppendToHistory(path, game) == HistoryWrite::Written);
        }
        return ReadFile(path);
    };
    const QByteArray one = added(1);
    const QByteArray many = added(24);
    const QByteArray header(kHistoryHeader.data(), static_cast<qsizetype>(kHistoryHeader.size()));
    // The single game's line with its LF, got by cutting off the header; this relies on the file
    // beginning with exactly kHistoryHeader.
    const QByteArray line = one.sliced(header.size());
    // Without the LF, so that a seed can put something between the last field and the line's end.
    const QByteArray good = line.chopped(1);
    // Replaces one field of the good line and joins it again, so the number of fields stays right.
    // Field 0 is the time, 1 the player and 7 the ending; the index must be one the line has.
    const auto field = [&](int index, const QByteArray& value) {
        QList<QByteArray> fields = good.split('\t');
        fields[index] = value;
        return fields.join('\t') + '\n';
    };
    // Several damaged files end with a good line, which shows whether the reader goes on after
    // lines it refuses. 9223372036854775808 is one more than a signed 64-bit number can hold. In
    // the foreign files the game lines are good and only the header is wrong or absent, except for
    // the plain text.
    const std::pair<const char*, QByteArray> seeds[] = {
        {"one-game.history", one},
        {"twenty-four-games.history", many},
        {"header-only.history", header},
        {"no-final-newline.history", many.chopped(1)},
        {"damaged-empty.history", QByteArray()},
        {"damaged-fields.history",
         header + line + "\n" + good + "\tfull\n" + good.left(good.lastIndexOf('\t')) + "\n" + field(2, "-1")
             + field(3, "9223372036854775808") + field(4, "0x10") + field(5, " 5") + field(6, "") + field(7, "won")
             + line},
        {"damaged-times.history",
         header + field(0, "2026-02-30T21:05:09+03:00") + field(0, "2026-12-17T21:05:09Z")
             + field(0, "2026-12-17T24:00:00+03:00") + field(0, "2026-12-17T21:05:09+14:01")
             + field(0, "2026-12-17T21:05:09-00:00") + line},
        {"damaged-utf8.history",
         header + field(1, "\xC0\xAF") + field(1, "\xED\xA0\x80") + field(1, "\xF4\x90\x80\x80")
             + field(1, "\xD0") + field(1, "\xC8\xE2\xE0\xED") + line},
        {"damaged-long-line.history", header + field(1, QByteArray(1000, 'n')) + line},
        {"damaged-crlf.history", header + good + "\r\n" + good + "\r\n"},
        {"foreign-version-2.history", "gemrow-history\t2\n" + line},
        {"foreign-header-crlf.history", "gemrow-history\t1\r\n" + line},
        {"foreign-text.history", "Dear diary,\nno games today\n"},
        {"foreign-no-header.history", line + line},
    };
    for (const auto& [name, bytes] : seeds)
        Put("history", QString::fromLatin1(name), bytes);
}

} // namespace
} // namespace gemrow::fuzz

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        // Leaves before anything is written.
        return 2;
    }
    // Turns the argument from the system's file name encoding into a QString, so a folder name
    // outside ASCII works.
    gemrow::fuzz::g_root = QFile::decodeName(argv[1]);
    gemrow::fuzz::SettingsSeeds();
    gemrow::fuzz::GameSeeds();
    // The three damaging functions need the two calls above: they read back quiet.ini,
    // after-4-games.hof and bare-0.gmr.
    gemrow::fuzz::DamagedSettingsSeeds();
    gemrow::fuzz::DamagedHallSeeds();
    gemrow::fuzz::DamagedSavedGameSeeds();
    // Needs no other seeds, since it makes its own good histories first.
    gemrow::fuzz::HistorySeeds();
    // Reached only when every check held, since a failed one aborts.
    return 0;
}
