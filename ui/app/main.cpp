// Program entry: creates the windows once, in order, and runs the message loop.
#include "DesktopHost.h"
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
    // The one time the paths are worked out: the windows get their share through the host services.
    const gemrow::GamePaths paths = gemrow::ThisProgramPaths();
    gemrow::SpeakChosenLanguage(paths.settings);
    gemrow::DesktopHost host(paths);
    gemrow::CreateForms(paths.settings, paths.hallOfFame, host.Services());
    FormMain->show();
    const int result = app.exec();
    gemrow::DestroyForms();
    return result;
}
