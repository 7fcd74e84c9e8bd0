// Fuzz target: any bytes as a saved game, through the load checks; a game that passes is restored as the
// Load command does and played on by the bytes after the record, with the board checked after every click.
#include "Engine.h"
#include "FuzzSupport.h"
#include "PlayClock.h"
#include "SavedGameChecks.h"
#include "SavedGameFile.h"

namespace gemrow::fuzz {
namespace {

constexpr int kMaxActions = 256;

// The board's rules after every step of play; a broken one is printed before the abort.
void CheckBoard(const GameState& st)
{
    const std::string fault = test::CheckBoard(st);
    if (!fault.empty())
        std::fprintf(stderr, "board: %s\n", fault.c_str());
    FUZZ_CHECK(fault.empty());
}

void CheckRecord(QByteArrayView bytes, const SavedGameRead& read)
{
    const auto byte = [&](qsizetype at) { return static_cast<std::uint8_t>(bytes[at]); };
    if (bytes.size() < kSavedGameSize) {
        FUZZ_CHECK(read.fault == SavedGameFault::Unreadable);
        return;
    }
    if (byte(0) != 1 || byte(1) != 0) {
        FUZZ_CHECK(read.fault == SavedGameFault::WrongVersion);
        return;
    }
    FUZZ_CHECK(read.fault == SavedGameFault::None || read.fault == SavedGameFault::Unreadable);
    FUZZ_CHECK((read.fault == SavedGameFault::None) == test::Playable(read.game));
    if (read.fault != SavedGameFault::None)
        return;

    const TSavedGame& game = read.game;
    FUZZ_CHECK(game.PlayerName.View().size() == std::min<std::size_t>(byte(2), 20));
    FUZZ_CHECK(game.Password.View().size() == std::min<std::size_t>(byte(23), 12));
    FUZZ_CHECK(game.PasswordOverlong == (byte(23) > 12));
    FUZZ_CHECK(game.PlayerName.View() == std::string_view(bytes.data() + 3, game.PlayerName.View().size()));
    FUZZ_CHECK(game.Password.View() == std::string_view(bytes.data() + 24, game.Password.View().size()));

    // Written again, every number comes out at its place as it was read, and decodes to the same game.
    const QByteArray again = EncodeSavedGame(game);
    FUZZ_CHECK(again.size() == kSavedGameSize);
    FUZZ_CHECK(again.first(2) == bytes.first(2));
    FUZZ_CHECK(again.sliced(36) == bytes.sliced(36, kSavedGameSize - 36));
    const SavedGameRead reread = DecodeSavedGame(again);
    FUZZ_CHECK(reread.fault == SavedGameFault::None);
    FUZZ_CHECK(reread.game.PlayerName == game.PlayerName && reread.game.Password == game.Password);
    FUZZ_CHECK(reread.game.Field == game.Field && reread.game.ElapsedTime == game.ElapsedTime);
}

// The Load command's own restore and resume, then play as the bytes after the record say: a cell click, a
// click on the preview strip, or the Back command.
void Play(const TSavedGame& game, QByteArrayView moves)
{
    GameState st;
    st.AnimateMove = st.AnimateDelete = true; // free here, and they take the longer paths through the rules
    st.SoundDelete = st.SoundMove = st.SoundSelect = st.SoundStop = true;
    Services ws;
    Engine engine(st, ws, ws);
    RestoreSavedGame(game, st, engine, ws.CurrentTime());
    FUZZ_CHECK(PlayClock(st, ws).Resume());
    FUZZ_CHECK(st.GameStatus == Status::Playing && !st.UndoAvailable && !st.Selected);
    CheckBoard(st);

    int actions = 0;
    for (const char c : moves) {
        if (st.GameStatus != Status::Playing || ++actions > kMaxActions)
            break;
        const auto b = static_cast<std::uint8_t>(c);
        ws.draws = 0;
        if (b < 3 * 81) {
            const int cell = b % 81;
            engine.DrawGridGameFieldMouseDown(MouseButton::Left, LeftButtonHeld, cell / 9, cell % 9);
            engine.DrawGridGameFieldMouseUp(MouseButton::Left, 0, cell / 9, cell % 9);
        } else if (b < 250) {
            engine.DrawGridNextBallsClick();
        } else if (st.UndoAvailable) {
            engine.MenuBackClick();
        }
        CheckBoard(st);
    }
}

} // namespace

void TestOneInput(QByteArrayView bytes)
{
    const SavedGameRead read = DecodeSavedGame(bytes);
    CheckRecord(bytes, read);

    // The file reader gives the same answer as the decoder; a passing game saves and loads unchanged.
    const QString path = ScratchFile("game.gmr");
    WriteFile(path, bytes);
    const SavedGameRead fromFile = ReadSavedGameFile(path);
    FUZZ_CHECK(fromFile.fault == read.fault);
    if (read.fault != SavedGameFault::None)
        return;
    FUZZ_CHECK(fromFile.game == read.game);
    FUZZ_CHECK(WriteSavedGameFile(path, read.game));
    const SavedGameRead saved = ReadSavedGameFile(path);
    // An overlong password length is written as the twelve characters that were read.
    TSavedGame expected = read.game;
    expected.PasswordOverlong = false;
    FUZZ_CHECK(saved.fault == SavedGameFault::None && saved.game == expected);

    Play(read.game, bytes.sliced(kSavedGameSize));
}

} // namespace gemrow::fuzz
