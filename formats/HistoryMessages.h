// What the game tells the player about the game history file.
#pragma once

#include <QString>

namespace gemrow {

QString HistoryWriteFailedMessage();
// The file is another version's or another program's: it is kept as it is, and new games are not added.
QString HistoryOtherVersionMessage();

} // namespace gemrow
