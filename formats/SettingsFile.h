// The settings file: the player name, the preview mode, five sounds, two animations and the balls' marks, in a
// profile file, one key for each row of the settings table (SettingsTable.h).
#pragma once

#include "GameState.h"
#include "ProfileFile.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace gemrow {

// Never fails: a missing file or key, or a value that is no integer, gives the key's default.
// A "ShowNext" other than 0, 1 or 2 leaves both preview flags as they are.
void ReadSettings(const QString& path, PlayerSettings& state);

// Writes every row's key, in the table's order, and keeps every other section, key and comment of the file.
// On failure the old file is whole and the error says which file could not be written.
[[nodiscard]] std::optional<FileError> WriteSettings(const QString& path, const PlayerSettings& state,
                                                     MissingFolders folders = MissingFolders::Fail);

} // namespace gemrow
