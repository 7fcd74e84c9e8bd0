// What the program sets on Qt's application object before its first window.
#pragma once

class QApplication;

namespace gemrow {

// The application id for the desktop, the game's widget style, and Qt's own texts (file dialogs, buttons) in
// Russian like the rest of the game.
void SetUpApplication(QApplication& application);

} // namespace gemrow
