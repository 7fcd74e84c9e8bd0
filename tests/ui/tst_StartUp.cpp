// What the start-up keeps out of the process: until the first paint no image plug-in and nothing of Qt
// Multimedia or the sound server; the sounds' module comes in once a game starts.
#include "MainWindowFixture.h"

#include "GameApplication.h"
#include "TFormAbout.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormTop10.h"

#include <QFile>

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

const QStringList kNotAtStartUp = {QStringLiteral("/imageformats/"), QStringLiteral("libQt6Multimedia"),
                                   QStringLiteral("libpulse"), QStringLiteral("gemrow-sound")};

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gemrow::SetUpApplication(*qApp); }

    void firstPaintLoadsNoPluginNorSound()
    {
        MainWindowFixture f;
        f.window->repaint();
        QCOMPARE(Mapped(kNotAtStartUp), QStringList());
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
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_StartUp.moc"
