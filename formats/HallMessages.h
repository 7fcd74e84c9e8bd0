// What the hall of fame dialog tells the player about the hall of fame file.
#pragma once

#include "HallFile.h"

#include <QString>

#include <optional>

namespace gemrow {

// The message for a read that gave no table, or none: a loaded file, and a missing one, which only means the
// defaults.
std::optional<QString> HallReadMessage(HallFileStatus status);

QString HallWriteFailedMessage();

} // namespace gemrow
