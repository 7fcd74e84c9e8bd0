// The Save command of the real main window when the write fails part-way or finds no file to replace: the
// message appears, the old saved game or the node in its place stays, and the game goes on.
#include "FileFaults.h"
#include "Forms.h"
#include "MessageBoxes.h"
#include "SaveLoad.h"
#include "SavedGameFile.h"
#include "TFormMain.h"
#include "TFormPass.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

using namespace gemrow;

// Runs the Save command against three targets prepared in one temporary folder: a saved game whose
// rewriting meets a file size limit, a directory and a pipe. Lambdas over the members stand in for
// the message box and the file chooser, so a row sets the path to be chosen and reads back the
// messages. The forms are made once and shared, which is why each row starts a new game.
class TestSaveFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SetMessageSink([this](MessageKind, const QString&, const QString& text) { m_messages << text; });
        CreateForms(m_dir.filePath("gemrow.ini"), m_dir.filePath("gemrow.hof"));
        FormMain->setSleepScale(0);
        SetSavedGameFileChooser([this](SavedGameDialog) { return m_chosen; });
    }

    // The message sink goes last, so a message raised while the forms are destroyed still has
    // somewhere to go.
    void cleanupTestCase()
    {
        SetSavedGameFileChooser({});
        DestroyForms();
        SetMessageSink({});
    }

    void failedSaveKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("disk full part-way") << "full";
        QTest::newRow("a directory in the file's place") << "directory";
        QTest::newRow("a pipe in the file's place") << "pipe";
    }
    void failedSaveKeepsWhatWasThere()
    {
        QFETCH(QString, how);
        m_chosen = m_dir.filePath(how + ".gmr");
        const QByteArray path = QFile::encodeName(m_chosen);
        QByteArray old;
        if (how == "full") {
            TSavedGame game;
            game.NextColors = {1, 2, 3};
            game.NextPos = {CellPos{0, 0}, CellPos{0, 1}, CellPos{0, 2}};
            QVERIFY(WriteSavedGameFile(m_chosen, game));
            old = test::ReadAll(m_chosen).value_or("");
        } else if (how == "directory") {
            QVERIFY(QDir(m_dir.path()).mkdir(how + ".gmr"));
        } else {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        }
        // Taken once the target exists, so the later comparison also catches a temporary file left
        // behind.
        const QStringList entries = test::Entries(m_dir.path());

        FormMain->NewGame();
        m_messages.clear();
        // Must be queued before MenuSaveClick, which asks for the password: the timer fires in the
        // event loop that runs inside that call.
        QTimer::singleShot(0, FormPass, [] {
            FormPass->EditPass->setText(QStringLiteral("pw"));
            QTest::mouseClick(FormPass->ButtonOk, Qt::LeftButton);
        });
        {
            // Lives only for this block, so the limit covers the save and not the checks.
            std::optional<test::FileSizeLimit> full;
            if (how == "full")
                full.emplace(100);
            FormMain->MenuSaveClick();
        }

        QCOMPARE(m_messages, QStringList{QStringLiteral("Не удалось сохранить игру в файл!")});
        QCOMPARE(test::Entries(m_dir.path()), entries);
        struct stat info {};
        QCOMPARE(::stat(path.constData(), &info), 0);
        // The directory and the pipe are judged by type alone; opening a pipe to read would block
        // without a writer.
        if (how == "full")
            QCOMPARE(test::ReadAll(m_chosen), old);
        else
            QVERIFY(how == "directory" ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode));
        QCOMPARE(FormMain->state().GameStatus, Status::Playing);
    }

private:
    QTemporaryDir m_dir;
    QString m_chosen;
    QStringList m_messages;
};

QTEST_MAIN(TestSaveFaults)
#include "tst_SaveFaults.moc"
