// Encoding, decoding, checking and file I/O of the saved-game record.
#include "SavedGameFile.h"

#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <bit>
#include <cmath>

namespace gemrow {

namespace {

// Stores one saved game as a fixed-size, little-endian record and lets it back in only if play can
// go on from it. Writing goes from EncodeSavedGame through Writer to a whole-file replacement.
// Reading collects a full record, then DecodeSavedGame checks size, version and contents in that
// order and reports the first fault it meets. Writer and Reader share the offsets below, which
// must stay in step with the field sizes.
constexpr qsizetype kVersionMajorAt = 0;
constexpr qsizetype kVersionMinorAt = 1;
constexpr qsizetype kPlayerNameAt = 2;
constexpr qsizetype kPasswordAt = 23;
constexpr qsizetype kFieldAt = 36;
constexpr qsizetype kScoreAt = 360;
constexpr qsizetype kBallCountAt = 364;
constexpr qsizetype kNextColorsAt = 368;
constexpr qsizetype kNextPosAt = 380;
constexpr qsizetype kElapsedTimeAt = 386;
static_assert(kElapsedTimeAt + 8 == kSavedGameSize);

// The board can take the next three balls only while it holds at most this many.
constexpr std::int32_t kMaxPlayableBalls = kFullBoard - 1;

// Keeps a reference to the caller's buffer and never grows it, so the buffer must already have its
// full size and outlive the writer.
class Writer {
public:
    explicit Writer(QByteArray& out) : bytes(out) {}

    void Byte(qsizetype at, std::uint8_t value) { bytes[at] = static_cast<char>(value); }

    // The cast to 32 unsigned bits comes before the widening, so a negative value keeps its
    // ordinary four-byte form.
    void Int32(qsizetype at, std::int32_t value) { Unsigned(at, static_cast<std::uint32_t>(value), 4); }

    void Double(qsizetype at, double value) { Unsigned(at, std::bit_cast<std::uint64_t>(value), 8); }

    // Writes a length byte and then the text; the rest of the field keeps what the buffer held,
    // which is zeros in EncodeSavedGame.
    template <std::size_t Capacity>
    void Text(qsizetype at, const ShortString<Capacity>& text)
    {
        const std::string_view view = text.View();
        Byte(at, static_cast<std::uint8_t>(view.size()));
        for (std::size_t i = 0; i < view.size(); ++i)
            bytes[at + 1 + static_cast<qsizetype>(i)] = view[i];
    }

private:
    // Lowest byte first, whatever the machine's own order: 258 in four bytes becomes 2, 1, 0, 0.
    void Unsigned(qsizetype at, std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    QByteArray& bytes;
};

// Only views the bytes, which must outlive it. It does no range checks of its own, so the caller
// ensures a full record first.
class Reader {
public:
    explicit Reader(QByteArrayView in) : bytes(in) {}

    std::uint8_t Byte(qsizetype at) const { return static_cast<std::uint8_t>(bytes[at]); }

    std::int32_t Int32(qsizetype at) const { return static_cast<std::int32_t>(Unsigned(at, 4)); }

    double Double(qsizetype at) const { return std::bit_cast<double>(Unsigned(at, 8)); }

    // The stored length, which may exceed the capacity in a damaged file, and the text clamped to it.
    template <std::size_t Capacity>
    ShortString<Capacity> Text(qsizetype at, std::uint8_t& storedLength) const
    {
        storedLength = Byte(at);
        const std::size_t length = std::min<std::size_t>(storedLength, Capacity);
        return ShortString<Capacity>::FromBytes(std::string_view(bytes.data() + at + 1, length));
    }

private:
    std::uint64_t Unsigned(qsizetype at, int size) const
    {
        std::uint64_t value = 0;
        // Each byte is widened to 64 bits before the shift, since the last byte of a double moves
        // by 56 bits, too far for an int.
        for (int i = 0; i < size; ++i)
            value |= std::uint64_t{Byte(at + i)} << (8 * i);
        return value;
    }

    QByteArrayView bytes;
};

// Cells lie column by column, four bytes each. With nine cells a side, column 2, row 3 is at 36 +
// 4 * (2 * 9 + 3) = 120, and the last cell ends at 360, where the score begins.
qsizetype CellOffset(int col, int row)
{
    return kFieldAt + 4 * (col * kBoardSize + row);
}

// The coordinates come from unsigned bytes, so only the upper bound needs a test.
bool OnBoard(CellPos cell)
{
    return cell.col < kBoardSize && cell.row < kBoardSize;
}

bool IsColor(std::int32_t value)
{
    return value >= 1 && value <= kColorCount;
}

} // namespace

// XOR with a fixed mask undoes itself, so the same call scrambles and unscrambles, and the length
// stays the same.
std::string ScramblePassword(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(static_cast<std::uint8_t>(c) ^ PasswordMask);
    return out;
}

QByteArray EncodeSavedGame(const TSavedGame& game)
{
    QByteArray bytes(kSavedGameSize, '\0');
    Writer w(bytes);
    w.Byte(kVersionMajorAt, game.VersionMajor);
    w.Byte(kVersionMinorAt, game.VersionMinor);
    w.Text(kPlayerNameAt, game.PlayerName);
    w.Text(kPasswordAt, game.Password);
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            w.Int32(CellOffset(col, row), game.Field[col][row]);
    w.Int32(kScoreAt, game.Score);
    w.Int32(kBallCountAt, game.BallCount);
    for (int slot = 0; slot < kNextCount; ++slot) {
        w.Int32(kNextColorsAt + 4 * slot, game.NextColors[slot]);
        w.Byte(kNextPosAt + 2 * slot, game.NextPos[slot].col);
        w.Byte(kNextPosAt + 2 * slot + 1, game.NextPos[slot].row);
    }
    w.Double(kElapsedTimeAt, game.ElapsedTime);
    return bytes;
}

// Bytes beyond the record are ignored. The game in the result may be partly or wholly filled even
// when a fault is set, so callers must look at the fault first.
SavedGameRead DecodeSavedGame(QByteArrayView bytes)
{
    SavedGameRead result;
    if (bytes.size() < kSavedGameSize) {
        result.fault = SavedGameFault::Unreadable;
        return result;
    }
    const Reader r(bytes.first(kSavedGameSize));
    TSavedGame& game = result.game;
    game.VersionMajor = r.Byte(kVersionMajorAt);
    game.VersionMinor = r.Byte(kVersionMinorAt);
    // Tested before the other fields are read, so a file of another version is reported as that
    // and not as unreadable.
    if (game.VersionMajor != kSavedVersionMajor || game.VersionMinor != kSavedVersionMinor) {
        result.fault = SavedGameFault::WrongVersion;
        return result;
    }
    std::uint8_t storedLength = 0;
    game.PlayerName = r.Text<PlayerNameText::kCapacity>(kPlayerNameAt, storedLength);
    game.Password = r.Text<PasswordText::kCapacity>(kPasswordAt, storedLength);
    // Clamping hides that the stored length was too large; the flag keeps the fact for
    // PasswordMatches.
    game.PasswordOverlong = storedLength > PasswordText::kCapacity;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            game.Field[col][row] = r.Int32(CellOffset(col, row));
    game.Score = r.Int32(kScoreAt);
    game.BallCount = r.Int32(kBallCountAt);
    for (int slot = 0; slot < kNextCount; ++slot) {
        game.NextColors[slot] = r.Int32(kNextColorsAt + 4 * slot);
        game.NextPos[slot] = CellPos{r.Byte(kNextPosAt + 2 * slot), r.Byte(kNextPosAt + 2 * slot + 1)};
    }
    game.ElapsedTime = r.Double(kElapsedTimeAt);
    if (!IsPlayableSavedGame(game))
        result.fault = SavedGameFault::Unreadable;
    return result;
}

// Checks the next balls first, because the board scan relies on their colours being valid and
// their cells being distinct.
bool IsPlayableSavedGame(const TSavedGame& game)
{
    for (int slot = 0; slot < kNextCount; ++slot) {
        if (!IsColor(game.NextColors[slot]) || !OnBoard(game.NextPos[slot]))
            return false;
        // Comparing with earlier slots only still covers each pair once: slot 2 is held against 0
        // and 1.
        for (int other = 0; other < slot; ++other)
            if (game.NextPos[other] == game.NextPos[slot])
                return false;
    }

    // The drop and the next announcement search for empty cells; they find enough only when every cell that
    // holds no ball is empty or one of the three landing cells, and the ball count tells the truth.
    std::int32_t balls = 0;
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            const std::int32_t code = game.Field[col][row];
            const CellPos cell{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
            // Finds which next ball, if any, lands on this cell. The slot ends at kNextCount when
            // none does; otherwise it picks the colour that an announced code must match.
            int slot = 0;
            while (slot < kNextCount && !(game.NextPos[slot] == cell))
                ++slot;
            const bool landing = slot < kNextCount;
            // Balls count wherever they stand, landing cells included, and a landing cell may also
            // be empty; only announced codes are tied to a slot.
            if (IsBall(code))
                ++balls;
            else if (IsAnnounced(code)) {
                // Announced codes stand only on landing cells, and only with that slot's colour.
                if (!landing || code != kAnnouncedBase + game.NextColors[slot])
                    return false;
            } else if (code != kEmptyCell)
                return false;
        }
    }
    // The stored count must equal the balls just counted, so the limit then holds for the board
    // itself.
    if (game.BallCount != balls || game.BallCount > kMaxPlayableBalls)
        return false;

    if (game.Score < 0 || game.Score > kMaxSavedScore)
        return false;
    // NaN and infinities are refused along with values outside the range; 0 and 1 themselves pass.
    return std::isfinite(game.ElapsedTime) && game.ElapsedTime >= 0.0 && game.ElapsedTime <= 1.0;
}

// Expects the typed text unscrambled and compares it byte for byte. An overlong stored password
// matches nothing, not even its own clamped beginning.
bool PasswordMatches(const TSavedGame& game, std::string_view typed)
{
    return !game.PasswordOverlong && ScramblePassword(game.Password.View()) == typed;
}

SavedGameRead ReadSavedGameFile(const QString& path)
{
    SavedGameRead result;
    // Only a regular file: a directory, a device or a pipe could fail oddly or block the game forever.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        result.fault = SavedGameFault::CannotOpen;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.fault = SavedGameFault::CannotOpen;
        return result;
    }
    QByteArray bytes(kSavedGameSize, '\0');
    qsizetype got = 0;
    // One read may deliver less than asked, so reading goes on from where it stopped. Both the end
    // of the file (0) and an error (-1) end the loop, and a short total is then reported as
    // unreadable.
    while (got < kSavedGameSize) {
        const qint64 n = file.read(bytes.data() + got, kSavedGameSize - got);
        if (n <= 0)
            break;
        got += n;
    }
    if (got < kSavedGameSize) {
        result.fault = SavedGameFault::Unreadable;
        return result;
    }
    return DecodeSavedGame(bytes);
}

// The game is written as given, without a playability check; that happens on reading. When the
// replacement fails, the result is false.
bool WriteSavedGameFile(const QString& path, const TSavedGame& game)
{
    if (path.isEmpty())
        return false;
    return ReplaceFileContents(path, EncodeSavedGame(game));
}

} // namespace gemrow
