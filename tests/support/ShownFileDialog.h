// The real save and load dialogs as a player meets them: shown, then cancelled.
#pragma once

#include "DesktopFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

namespace gemrow::test {

// Shows the dialog of kind through DesktopFileChooser, started in startFolder, and cancels it as soon as it shows, as
// Esc would. Returns the dialog DesktopFileChooser keeps on owner for the next showing, as this showing set it up.
inline QFileDialog* ShowAndCancel(QWidget& owner, SavedGameDialog kind, const QString& startFolder)
{
    QTimer::singleShot(0, &owner, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    DesktopFileChooser().ChooseFile(owner, kind, startFolder);
    const QString name = kind == SavedGameDialog::Save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog");
    return owner.findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly);
}

} // namespace gemrow::test
