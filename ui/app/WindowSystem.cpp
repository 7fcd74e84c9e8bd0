// Shared-memory buffers on Wayland: the buffer integration named before the application connects.
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QString>
#include <QtGlobal>

#include <cstring>

namespace gemrow {
namespace {

constexpr char kIntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// No plug-in has this name, so Qt falls back to shared memory.
constexpr char kNoIntegration[] = "none";

// The handler ours stands in front of: Qt's default one unless another was installed first.
QtMessageHandler g_previousHandler = nullptr;

// Drops exactly the two warnings Qt gives about the missing integration; everything else goes on as before.
void QuietAboutIntegration(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool aboutIntegration =
        type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.qpa.wayland") == 0 &&
        (message.startsWith(QLatin1String("Failed to load client buffer integration")) ||
         message.startsWith(QLatin1String("Available client buffer integrations")));
    if (!aboutIntegration)
        g_previousHandler(type, context, message);
}

// Runs inside the application object's constructor, once the platform is connected. Qt reads the variable
// lazily, at the first window; asking whether GL can run on other threads makes it read the variable now, so
// that the environment is the player's again before anything else happens.
void TakeBackEnvironment()
{
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(kIntegrationVariable);
    qInstallMessageHandler(g_previousHandler);
}

} // namespace

void UseSharedMemoryBuffers()
{
    if (qEnvironmentVariableIsSet(kIntegrationVariable))
        return;
    qputenv(kIntegrationVariable, kNoIntegration);
    g_previousHandler = qInstallMessageHandler(QuietAboutIntegration);
    qAddPreRoutine(TakeBackEnvironment);
}

} // namespace gemrow
