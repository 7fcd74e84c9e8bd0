// Program entry: creates the windows once, in order, and runs the message loop.
#include "Forms.h"
#include "GameApplication.h"
#include "GamePaths.h"
#include "TFormMain.h"
#include "WindowSystem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    gemrow::UseSharedMemoryBuffers();
    QApplication app(argc, argv);
    gemrow::SetUpApplication(app);
    const gemrow::GamePaths paths = gemrow::ThisProgramPaths();
    gemrow::DesktopHost host;
    gemrow::CreateForms(paths.settings, paths.hallOfFame, host.Services());
    FormMain->show();
    const int result = app.exec();
    gemrow::DestroyForms();
    return result;
}
