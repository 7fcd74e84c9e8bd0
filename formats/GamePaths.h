// Where the game keeps each of its files: beside the executable for a build or portable copy, under the player's
// XDG folders for an installed one. Every path the program reads or writes is decided here and nowhere else.
#pragma once

#include "AtomicFile.h"
#include "Language.h"
#include "WindowPaths.h"

#include <QString>

#include <utility>

namespace gemrow {

// The one application id: it names the desktop entry, the metainfo file and the icon, and the program announces
// it so that a Wayland dock matches the window to them.
QString ApplicationId();

// What the decision reads from the process environment; a variable that is unset and one that is empty are alike.
struct PathEnvironment {
    QString home;       // HOME
    QString configHome; // XDG_CONFIG_HOME
    QString dataHome;   // XDG_DATA_HOME

    static PathEnvironment OfThisProcess();
};

// The windows' paths, and the player's files, which the settings and hall of fame dialogs read as they are made.
struct GamePaths : WindowPaths {
    // The program found itself inside an installation; nothing is ever written there.
    bool installed = false;
    PlayerFile settings;   // gemrow.ini
    PlayerFile hallOfFame; // gemrow.hof
};

// The decision itself, from the program's own file and the environment, nothing else of the process. The
// program is installed when the data folder its install layout puts beside its binary folder is there (the
// usual layout: <prefix>/games/gemrow and <prefix>/share/gemrow); whether it could write its own folder does not
// count, since root can write anywhere. It looks at the file system (that folder, which documents folder exists,
// xdg-user-dirs' user-dirs.dirs) and changes nothing there.
GamePaths DecideGamePaths(const QString& executable, const PathEnvironment& environment);

// The help file in a language: the game's own Russian one as the paths name it, any other beside it with the
// language's code before the extension (gemrow_en.html beside gemrow.html).
QString HelpFileIn(const QString& help, Language language);

// The running program's paths: its executable as QCoreApplication finds it, and its environment. Asked once,
// by main(), which hands the windows what they need.
GamePaths ThisProgramPaths();

} // namespace gemrow
