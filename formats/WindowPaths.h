// The paths the windows are handed where they are made: what they read and where their file dialogs start.
#pragma once

#include "AtomicFile.h"

#include <QString>

#include <utility>

namespace gemrow {

// One of the files the game keeps for the player: the settings, the hall of fame or the history. Made from a bare
// path, it is a file whose folder must be there already.
struct PlayerFile {
    PlayerFile(QString path = {}, MissingFolders folders = MissingFolders::Fail)
        : path(std::move(path)), folders(folders)
    {
    }
    QString path; // empty when there is nowhere to keep it: no home folder and no XDG folder either
    MissingFolders folders;
};

// Worked out once at start-up (GamePaths.cpp decides them); nothing looks them up at the moment of use.
struct WindowPaths {
    QString help;         // gemrow.html, only ever read
    QString soundPlugin;  // the sound cues' module, loaded once a game starts; the game is silent without it
    QString dialogFolder; // where the save and load dialogs start; empty leaves the choice to Qt
    PlayerFile history;   // gemrow.history, beside the hall of fame: read by the statistics, added to as games end
};

} // namespace gemrow
