// What the Setup dialog tells the player about the settings file.
#pragma once

#include <QString>

namespace gemrow {

// The message a failed write of the settings' profile file shows. An empty path is the settings of a player
// with no home folder to keep them in.
QString UnableToWriteMessage(const QString& path);

} // namespace gemrow
