// The settings file: the settings table's rows, each read from its key and written back to it.
#include "SettingsFile.h"

#include "SettingsTable.h"

namespace gemrow {

namespace {

// The table spells its sections and keys in ASCII.
QString Name(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A text is code page 1251 in the file and in memory alike, so its bytes go over unconverted.
QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void ReadSettings(const QString& path, PlayerSettings& state)
{
    const ProfileFile profile = ProfileFile::Load(path);
    for (const SettingRow& row : kSettingRows) {
        const QString section = Name(row.section);
        const QString key = Name(row.key);
        switch (row.kind) {
        case SettingKind::Text: {
            const QByteArray text = profile.ReadText(section, key).value_or(Bytes(row.defaultText));
            row.setText(state, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
            break;
        }
        case SettingKind::Integer: row.setInteger(state, profile.ReadInteger(section, key, row.defaultNumber)); break;
        case SettingKind::Flag: state.*row.flag = profile.ReadBool(section, key, row.defaultNumber != 0); break;
        }
    }
}

std::optional<FileError> WriteSettings(const QString& path, const PlayerSettings& state, MissingFolders folders)
{
    // Read afresh: whatever was put into the file since start-up is kept too.
    ProfileFile profile = ProfileFile::Load(path);
    for (const SettingRow& row : kSettingRows) {
        const QString section = Name(row.section);
        const QString key = Name(row.key);
        switch (row.kind) {
        case SettingKind::Text: profile.WriteText(section, key, Bytes(row.text(state))); break;
        case SettingKind::Integer: profile.WriteInteger(section, key, row.integer(state)); break;
        case SettingKind::Flag: profile.WriteBool(section, key, state.*row.flag); break;
        }
    }
    return profile.Save(path, folders);
}

} // namespace gemrow
