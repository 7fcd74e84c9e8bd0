// Whole-file replacement that never leaves a cut-off file in place of the old one.
#pragma once

#include <QByteArray>
#include <QString>

namespace gemrow {

// What a write does about missing folders on the way to its file. The game's own settings and hall of fame
// folders under the player's home are made on their first write; a folder the player chose (a saved game's)
// must be there already.
enum class MissingFolders { Fail, Make };

// Writes bytes to a temporary file beside path and renames it over path. On any failure the old file,
// if there was one, stays as it was, and the result is false. A path that names something other than a regular
// file (a pipe, a device, a link to one) is left alone and gives false; so does an empty path, and a relative
// one when folders are to be made (they would land wherever the program happened to start).
bool ReplaceFileContents(const QString& path, const QByteArray& bytes,
                         MissingFolders folders = MissingFolders::Fail);

// Makes folder and whatever is missing above it, each new one open to its owner alone, as the XDG base
// directories ask. False for a relative path, or when something other than a folder stands in the way.
bool MakeFolders(const QString& folder);

} // namespace gemrow
