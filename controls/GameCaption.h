// The game's name as the captions of its windows and the program's title on the desktop carry it.
#pragma once

#include <QString>

namespace gemrow {

// The caption between games, and the title of a program whose game is not paused.
inline QString GameCaption()
{
    return QStringLiteral("Gemrow");
}

// The name with what the caption or title says besides: the play time while a game runs, "Пауза" while paused;
// what a message box or the help window is.
inline QString GameCaption(const QString& detail)
{
    return GameCaption() + QStringLiteral(" - ") + detail;
}

} // namespace gemrow
