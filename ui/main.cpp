// Program entry: creates the windows once, in order, and runs the message loop.
#include "Forms.h"
#include "TFormMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The game speaks Russian, so Qt's own file dialogs and buttons should too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    gemrow::CreateForms(gemrow::BesideExecutable(QStringLiteral(".ini")),
                        gemrow::BesideExecutable(QStringLiteral(".hof")));
    FormMain->show();
    const int result = app.exec();
    gemrow::DestroyForms();
    return result;
}
