// What the program sets on Qt's application object before its first window.
#pragma once

#include "GamePaths.h"

class QApplication;

namespace gemrow {

// The application id for the desktop and the game's widget style.
void SetUpApplication(QApplication& application);

// The language the stored settings choose, else the desktop's, with Qt's own texts (file dialogs, buttons) in it:
// read before the first window, so that every text is made in it. Setup's OK changes it later.
void SpeakChosenLanguage(const PlayerFile& settings);

} // namespace gemrow
