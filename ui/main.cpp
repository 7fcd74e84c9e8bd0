// Program entry: creates the windows once, in order, and runs the message loop.
#include "Forms.h"
#include "TFormMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gemrow::CreateForms(gemrow::BesideExecutable(QStringLiteral(".ini")),
                        gemrow::BesideExecutable(QStringLiteral(".hof")));
    FormMain->show();
    const int result = app.exec();
    gemrow::DestroyForms();
    return result;
}
