// What the start-up keeps out of the process: until the first paint no image plug-in and nothing of Qt
// Multimedia or the sound server; the sounds' module comes in once a game starts. No GL driver or GL integration
// ever: the windows paint into shared memory, on X11 and on Wayland alike (the test runs offscreen, on Xvfb and
// on a headless Weston).
#include "MainWindowFixture.h"

#include "DesktopSoundCuePlayer.h"
#include "GameApplication.h"
#include "TFormAbout.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormTop10.h"

#include <QFile>

#include <optional>

using gemrow::test::MainWindowFixture;

namespace {

// The files mapped into this process whose paths hold one of the given pieces.
QStringList Mapped(const QStringList& pieces)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        for (const QString& piece : pieces)
            if (line.contains(piece.toUtf8()) && !found.contains(piece))
                found << piece;
    return found;
}

// Qt's GL integrations and what they bring in: Mesa's EGL and GLX, the buffer manager, the DRI drivers and LLVM.
// The GL dispatch libraries that Qt's GUI module links itself (libEGL.so.1, libGLX.so.0, libOpenGL.so.0) are
// small and always there.
const QStringList kNeverMapped = {
    QStringLiteral("_dri.so"),        QStringLiteral("libLLVM"),        QStringLiteral("libEGL_mesa"),
    QStringLiteral("libGLX_mesa"),    QStringLiteral("libgbm"),         QStringLiteral("libwayland-egl"),
    QStringLiteral("libqt-plugin-wayland-egl"), QStringLiteral("libqxcb-glx-integration"),
    QStringLiteral("libqxcb-egl-integration")};

const QStringList kNotAtStartUp = {QStringLiteral("/imageformats/"), QStringLiteral("libQt6Multimedia"),
                                   QStringLiteral("libpulse"), QStringLiteral("gemrow-sound")};

constexpr char kIntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// The buffer integration the test was started with, if any.
std::optional<QByteArray> g_chosenIntegration;

} // namespace

class TestStartUp : public gemrow::test::WindowTestCase {
    Q_OBJECT
public:
    static void initMain()
    {
        if (qEnvironmentVariableIsSet(kIntegrationVariable))
            g_chosenIntegration = qgetenv(kIntegrationVariable);
        WindowTestCase::initMain();
    }

private slots:
    void initTestCase() { gemrow::SetUpApplication(*qApp); }

    // Programs the game starts (the desktop's opener) see the environment the player started it with.
    void environmentIsThePlayers()
    {
        QCOMPARE(qEnvironmentVariableIsSet(kIntegrationVariable), g_chosenIntegration.has_value());
        if (g_chosenIntegration)
            QCOMPARE(qgetenv(kIntegrationVariable), *g_chosenIntegration);
    }

    void firstPaintLoadsNoPluginNorSound()
    {
        // The game's own sound cues, with the module the build made.
        gemrow::DesktopSoundCuePlayer sounds;
        MainWindowFixture f(sounds, QStringLiteral(GEMROW_SOUND_MODULE));
        f.window->repaint();
        QCOMPARE(Mapped(kNotAtStartUp), QStringList());
        QVERIFY2(Mapped(kNeverMapped).isEmpty(), qPrintable(Mapped(kNeverMapped).join(QLatin1String(", "))));
        // The five dialogs exist, each still without its controls, which it makes when it is first shown.
        for (QWidget* dialog : QList<QWidget*>{FormPass, FormAbout, FormSetup, FormTop10, FormResult})
            QVERIFY2(dialog->findChildren<QWidget*>().isEmpty(), qPrintable(dialog->objectName()));
        // Only the face of the first paint is read; Tahoma, which only dialogs use, is not.
        QVERIFY(Mapped({QStringLiteral("tahoma")}).isEmpty());

        // A game starts: the sounds' module is loaded on the sound thread.
        f.state().FirstNewGame = false;
        f.ui().MenuNew->trigger();
        QVERIFY(QTest::qWaitFor([] { return Mapped({QStringLiteral("gemrow-sound")}).size() == 1; }, 10000));
        QVERIFY(Mapped({QStringLiteral("/imageformats/")}).isEmpty());
        QVERIFY2(Mapped(kNeverMapped).isEmpty(), qPrintable(Mapped(kNeverMapped).join(QLatin1String(", "))));
        f.CheckShown();
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_StartUp.moc"
