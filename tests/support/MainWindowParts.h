// The main window's components and menu commands found by their object names, and a click on a grid's cell as the
// mouse makes it: how the window tests, the screenshot tool and the repaint benchmark reach into the window.
#pragma once

#include "DrawGrid.h"
#include "TFormMain.h"
#include "TQelTimer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

namespace gemrow::test {

// The window's components, each found under the name the window gives it, which is also its member's name there.
struct MainWindowParts : TFormMain::Components {
    // The names of the parts the window did not have: none for the game's main window.
    QStringList missing;
};

inline MainWindowParts FindMainWindowParts(const QWidget& window)
{
    MainWindowParts parts;
    const auto find = [&]<typename Part>(Part*& part, const char* name) {
        part = window.findChild<Part*>(QLatin1String(name));
        if (!part)
            parts.missing << QLatin1String(name);
    };
    find(parts.LabelGameScoreTitle, "LabelGameScoreTitle");
    find(parts.LabelGameScore, "LabelGameScore");
    find(parts.LabelNextBalls, "LabelNextBalls");
    find(parts.DrawGridNextBalls, "DrawGridNextBalls");
    find(parts.LabelBestScoreTitle, "LabelBestScoreTitle");
    find(parts.LabelBestScore, "LabelBestScore");
    find(parts.DrawGridGameField, "DrawGridGameField");
    find(parts.GameTimer, "GameTimer");
    find(parts.MenuGame, "MenuGame");
    find(parts.MenuNew, "MenuNew");
    find(parts.MenuLoad, "MenuLoad");
    find(parts.MenuSave, "MenuSave");
    find(parts.MenuEnd, "MenuEnd");
    find(parts.MenuPause, "MenuPause");
    find(parts.MenuBack, "MenuBack");
    find(parts.MenuExit, "MenuExit");
    find(parts.MenuSetup, "MenuSetup");
    find(parts.MenuHelp, "MenuHelp");
    find(parts.MenuTop10, "MenuTop10");
    find(parts.MenuStats, "MenuStats");
    find(parts.MenuViewHelp, "MenuViewHelp");
    find(parts.MenuAbout, "MenuAbout");
    return parts;
}

// A left press and release on a cell's centre, sent to the grid as the mouse sends them; for a program without
// Qt Test.
inline void ClickCell(DrawGrid& grid, int col, int row)
{
    const QPointF centre = grid.cellRect(col, row).center();
    const QPointF screen = grid.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, screen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, screen, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &release);
}

} // namespace gemrow::test
