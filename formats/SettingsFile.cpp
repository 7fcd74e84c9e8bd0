// The ten settings keys and the game-state flags they feed.
#include "SettingsFile.h"

namespace gemrow {

namespace {

const QString kPlayer = QStringLiteral("Player");
const QString kNext = QStringLiteral("Next");
const QString kSound = QStringLiteral("Sound");
const QString kAnimation = QStringLiteral("Animation");
const QString kBoard = QStringLiteral("Board");
const QString kName = QStringLiteral("Name");
const QString kShowNext = QStringLiteral("ShowNext");
const QString kDelete = QStringLiteral("Delete");
const QString kSelect = QStringLiteral("Select");
const QString kMove = QStringLiteral("Move");
const QString kStop = QStringLiteral("Stop");
const QString kResult = QStringLiteral("Result");
const QString kMarks = QStringLiteral("Marks");

} // namespace

void ReadSettings(const QString& path, PlayerSettings& state)
{
    const ProfileFile profile = ProfileFile::Load(path);

    // The name is code page 1251 in the file and in memory alike, so its bytes go over unconverted.
    const QByteArray name = profile.ReadText(kPlayer, kName).value_or(QByteArray(kDefaultPlayerName.data(), kDefaultPlayerName.size()));
    state.PlayerName = PlayerNameText::FromBytes(std::string_view(name.constData(), name.size()));

    const std::int32_t showNext = profile.ReadInteger(kNext, kShowNext, ToInteger(kDefaultPreviewMode));
    if (const auto mode = PreviewModeFromInteger(showNext))
        state.SetPreview(*mode);

    state.SoundDelete = profile.ReadBool(kSound, kDelete, true);
    state.SoundSelect = profile.ReadBool(kSound, kSelect, true);
    state.SoundMove = profile.ReadBool(kSound, kMove, true);
    state.SoundStop = profile.ReadBool(kSound, kStop, true);
    state.SoundResult = profile.ReadBool(kSound, kResult, true);
    state.AnimateDelete = profile.ReadBool(kAnimation, kDelete, true);
    state.AnimateMove = profile.ReadBool(kAnimation, kMove, true);
    state.ShowMarks = profile.ReadBool(kBoard, kMarks, false);
}

std::optional<FileError> WriteSettings(const QString& path, const PlayerSettings& state, MissingFolders folders)
{
    // Read afresh: whatever was put into the file since start-up is kept too.
    ProfileFile profile = ProfileFile::Load(path);
    const std::string_view name = state.PlayerName.View();
    profile.WriteText(kPlayer, kName, QByteArray(name.data(), name.size()));
    profile.WriteInteger(kNext, kShowNext, ToInteger(state.Preview()));
    profile.WriteBool(kSound, kDelete, state.SoundDelete);
    profile.WriteBool(kSound, kSelect, state.SoundSelect);
    profile.WriteBool(kSound, kMove, state.SoundMove);
    profile.WriteBool(kSound, kStop, state.SoundStop);
    profile.WriteBool(kSound, kResult, state.SoundResult);
    profile.WriteBool(kAnimation, kDelete, state.AnimateDelete);
    profile.WriteBool(kAnimation, kMove, state.AnimateMove);
    profile.WriteBool(kBoard, kMarks, state.ShowMarks);
    return profile.Save(path, folders);
}

} // namespace gemrow
