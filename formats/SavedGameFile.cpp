// Encoding, decoding and file I/O of the saved-game record.
#include "SavedGameFile.h"

#include "AtomicFile.h"
#include "Cp1251.h"
#include "RecordFields.h"

#include <QFile>
#include <QFileInfo>

namespace gemrow {

namespace {

// Each field starts where the one before it ends; the asserts pin every offset to the table in the header.
constexpr std::size_t kVersionMajorAt = 0;
constexpr std::size_t kVersionMinorAt = kVersionMajorAt + 1;
constexpr std::size_t kPlayerNameAt = kVersionMinorAt + 1;
constexpr std::size_t kPasswordAt = kPlayerNameAt + 1 + PlayerNameText::kCapacity;
constexpr std::size_t kFieldAt = kPasswordAt + 1 + PasswordText::kCapacity;
// The board takes 4 bytes for each of 81 cells, 324 in all, so the score starts at 36 + 324 = 360.
constexpr std::size_t kScoreAt = kFieldAt + 4 * kBoardSize * kBoardSize;
constexpr std::size_t kBallCountAt = kScoreAt + 4;
constexpr std::size_t kNextColorsAt = kBallCountAt + 4;
constexpr std::size_t kNextPosAt = kNextColorsAt + 4 * kNextCount;
constexpr std::size_t kElapsedTimeAt = kNextPosAt + 2 * kNextCount;
constexpr std::size_t kRecordEnd = kElapsedTimeAt + 8;
static_assert(kVersionMinorAt == 1 && kPlayerNameAt == 2 && kPasswordAt == 23 && kFieldAt == 36);
static_assert(kScoreAt == 360 && kBallCountAt == 364 && kNextColorsAt == 368 && kNextPosAt == 380);
static_assert(kElapsedTimeAt == 386 && kRecordEnd == static_cast<std::size_t>(kSavedGameSize));

// Rows run fastest: cell (2, 3) is at 36 + 4 * (2 * 9 + 3) = 120, and the last one, (8, 8), at
// 356, just before the score. Encoding and decoding share this function, so they cannot disagree
// on the order.
std::size_t CellOffset(int col, int row)
{
    return kFieldAt + 4 * static_cast<std::size_t>(col * kBoardSize + row);
}

} // namespace

QByteArray EncodeSavedGame(const TSavedGame& game)
{
    // FieldWriter leaves the bytes after a short text untouched, so the zeros there come from this
    // fill.
    QByteArray bytes(kSavedGameSize, '\0');
    FieldWriter w(bytes.data());
    w.U8(kVersionMajorAt, game.VersionMajor);
    w.U8(kVersionMinorAt, game.VersionMinor);
    w.Text(kPlayerNameAt, game.PlayerName);
    // The password is stored as the game holds it; no scrambling happens here.
    w.Text(kPasswordAt, game.Password);
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            w.I32(CellOffset(col, row), game.Field[col][row]);
    w.I32(kScoreAt, game.Score);
    w.I32(kBallCountAt, game.BallCount);
    for (int slot = 0; slot < kNextCount; ++slot) {
        w.I32(kNextColorsAt + 4 * slot, game.NextColors[slot]);
        // Each slot has two bytes, column then row, so slot 2 is at 384 and 385.
        w.U8(kNextPosAt + 2 * slot, game.NextPos[slot].col);
        w.U8(kNextPosAt + 2 * slot + 1, game.NextPos[slot].row);
    }
    w.F64(kElapsedTimeAt, game.ElapsedTime);
    return bytes;
}

SavedGameRead DecodeSavedGame(QByteArrayView bytes)
{
    SavedGameRead result;
    // FieldReader does no length check of its own, so this must come before the first read.
    if (bytes.size() < kSavedGameSize) {
        result.fault = SavedGameFault::Unreadable;
        return result;
    }
    const FieldReader r(std::string_view(bytes.data(), kSavedGameSize));
    TSavedGame& game = result.game;
    game.VersionMajor = r.U8(kVersionMajorAt);
    game.VersionMinor = r.U8(kVersionMinorAt);
    // A foreign version stops the decoding here, since the offsets below hold for this version
    // only.
    if (game.VersionMajor != kSavedVersionMajor || game.VersionMinor != kSavedVersionMinor) {
        result.fault = SavedGameFault::WrongVersion;
        return result;
    }
    std::uint8_t passwordLength = 0;
    game.PlayerName = r.Text<PlayerNameText::kCapacity>(kPlayerNameAt);
    game.Password = r.Text<PasswordText::kCapacity>(kPasswordAt, &passwordLength);
    // Text cuts the password to its capacity, so only the stored byte can show that it was too
    // long: a byte of 15 gives 12 characters and sets this flag.
    game.PasswordOverlong = passwordLength > PasswordText::kCapacity;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            game.Field[col][row] = r.I32(CellOffset(col, row));
    game.Score = r.I32(kScoreAt);
    game.BallCount = r.I32(kBallCountAt);
    for (int slot = 0; slot < kNextCount; ++slot) {
        game.NextColors[slot] = r.I32(kNextColorsAt + 4 * slot);
        game.NextPos[slot] = CellPos{r.U8(kNextPosAt + 2 * slot), r.U8(kNextPosAt + 2 * slot + 1)};
    }
    game.ElapsedTime = r.F64(kElapsedTimeAt);
    // Comes last because it judges the whole game. On a fault the fields stay filled in, so
    // callers must look at fault first.
    if (!IsPlayableSavedGame(game))
        result.fault = SavedGameFault::Unreadable;
    return result;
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
    // One read may return fewer bytes than asked for, so reading goes on from where it stopped.
    // Zero at the file's end and a negative error both leave the loop, and the short count then
    // makes either Unreadable.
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

bool TypedPasswordMatches(const TSavedGame& game, const QString& typed)
{
    // Form D splits a letter such as "й" into its base letter and a combining mark before the
    // conversion. The result is a named local because the view passed below only points at its
    // bytes.
    const QByteArray uncomposed = ToCp1251(typed.normalized(QString::NormalizationForm_D));
    return PasswordOpens(game, ToPassword(typed).View(), std::string_view(uncomposed.constData(), uncomposed.size()));
}

bool WriteSavedGameFile(const QString& path, const TSavedGame& game)
{
    // An empty path fails before anything is encoded or written.
    if (path.isEmpty())
        return false;
    return ReplaceFileContents(path, EncodeSavedGame(game));
}

} // namespace gemrow
