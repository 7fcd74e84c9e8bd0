// What the save and load commands tell the player about a saved game's file and its password.
#pragma once

#include "SavedGameFile.h"

#include <QString>

#include <optional>

namespace gemrow {

// Why a load refuses the file, or none for a game that can be taken.
std::optional<QString> SavedGameReadMessage(SavedGameFault fault);

QString SavedGameWriteFailedMessage();
QString WrongPasswordMessage();

} // namespace gemrow
