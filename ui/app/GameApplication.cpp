// The desktop entry's id, the game's style and Qt's Russian texts, set before the first window.
#include "GameApplication.h"

#include "GamePaths.h"
#include "GameStyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gemrow {

void SetUpApplication(QApplication& application)
{
    // Wayland docks and menus find the window's icon and name by the desktop entry's id.
    QGuiApplication::setDesktopFileName(ApplicationId());
    QApplication::setStyle(new GameStyle);
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
}

} // namespace gemrow
