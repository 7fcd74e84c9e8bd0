// A saved game that play can reach, shared by the format tests and the window's save and load tests.
#pragma once

#include "SavedGameFile.h"

#include <QString>

namespace gemrow::test {

// Five balls and three announced landing cells; every field holds a value that stands out in the file's bytes.
TSavedGame SampleGame(const QString& name = QStringLiteral("Иван"), const QString& password = QStringLiteral("Secret1"));

// The name as a saved game or the game state keeps it: code page 1251.
PlayerNameText Name(const QString& text);

} // namespace gemrow::test
