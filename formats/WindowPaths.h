// The paths the windows are handed where they are made: what they read and where their file dialogs start.
#pragma once

#include <QString>

namespace gemrow {

// Worked out once at start-up (GamePaths.cpp decides them); nothing looks them up at the moment of use.
struct WindowPaths {
    QString help;         // gemrow.html, only ever read
    QString soundPlugin;  // the sound cues' module, loaded once a game starts; the game is silent without it
    QString dialogFolder; // where the save and load dialogs start; empty leaves the choice to Qt
};

} // namespace gemrow
