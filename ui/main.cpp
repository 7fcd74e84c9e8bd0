// Program entry: creates the windows once, in order, and runs the message loop.
#include "Forms.h"
#include "GamePaths.h"
#include "TFormMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // Wayland docks and menus find the window's icon and name by the desktop entry's id.
    QGuiApplication::setDesktopFileName(gemrow::ApplicationId());
    QApplication app(argc, argv);
    // The game speaks Russian, so Qt's own file dialogs and buttons should too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    const gemrow::GamePaths paths = gemrow::ThisProgramPaths();
    gemrow::CreateForms(paths.settings, paths.hallOfFame);
    FormMain->show();
    const int result = app.exec();
    gemrow::DestroyForms();
    return result;
}
