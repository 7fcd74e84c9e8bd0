// A player's name shows as typed wherever a dialog shows it: the password prompt (as drawn, and as assistive
// technologies read it), the hall of fame's table and Setup's name edit. Names with "&", which a label with a
// buddy reads as a shortcut mark, and with markup, which a label may read as rich text.
#include "TFormPass.h"
#include "TFormSetup.h"
#include "TFormTop10.h"

#include "Cp1251.h"
#include "DialogTestSupport.h"
#include "FileFaults.h"
#include "HallFile.h"
#include "HallTable.h"
#include "PasswordPrompt.h"
#include "RecordingServices.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace gemrow;

namespace {

const QString kAsk = QStringLiteral(", введите пароль:");

// A label as the prompt's would be without a buddy and taking its text as plain: every character drawn as it
// is. Made in the same dialog, so its font, style and background are the prompt's.
QImage PlainlyDrawn(QWidget& dialog, const QLabel& like, const QString& text)
{
    QLabel plain(&dialog);
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(like.font());
    plain.setText(text);
    plain.adjustSize();
    return plain.grab().toImage();
}

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no accessible interface)");
}

} // namespace

class TestNamesAsTyped : public test::DialogFileTest {
    Q_OBJECT

private:
    static void Names()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("A&B") << QStringLiteral("A&B");
        QTest::newRow("&&") << QStringLiteral("&&");
        QTest::newRow("&") << QStringLiteral("&");
        QTest::newRow("ending in &") << QStringLiteral("Ира&");
        QTest::newRow("& before a Cyrillic letter") << QStringLiteral("Б&ж");
        QTest::newRow("markup") << QStringLiteral("<b>Bold</b>");
        QTest::newRow("twenty &") << QString(20, QLatin1Char('&'));
    }

private slots:
    void init() { StartTest(); }
    void cleanup() { EndTest(); }

    void promptShowsTheName_data() { Names(); }
    void promptShowsTheName()
    {
        QFETCH(QString, name);
        const QString prompt = name + kAsk;
        TFormPass form;
        form.EnsureControls();
        auto* ask = form.findChild<QLabel*>(QStringLiteral("LabelAsk"));
        auto* entry = form.findChild<QLineEdit*>(QStringLiteral("EditPass"));
        QVERIFY(ask && entry);

        QImage shown, expected;
        QString askName, entryName;
        // Asked twice: the prompt is set anew for each question and must not build on the last one.
        for (int round = 0; round < 2; ++round) {
            test::CloseWhenShown(form, QDialog::Rejected, [&] {
                shown = ask->grab().toImage();
                expected = PlainlyDrawn(form, *ask, prompt);
                askName = AccessibleName(ask);
                entryName = AccessibleName(entry);
            });
            QCOMPARE(form.Ask(name), std::nullopt);
            QVERIFY2(!shown.isNull(), "the prompt never showed");
            QCOMPARE(shown.size(), expected.size());
            QVERIFY2(shown == expected, "the prompt is not drawn as the name was typed");
            QCOMPARE(askName, prompt);
            QCOMPARE(entryName, prompt);
            QCOMPARE(test::ShownPrompt(form), prompt); // and still after the question
        }
    }

    void hallOfFameShowsTheName_data() { Names(); }
    void hallOfFameShowsTheName()
    {
        QFETCH(QString, name);
        const QString path = m_dir->filePath(QStringLiteral("gemrow.hof"));
        QByteArray bytes = EncodeHallRecord({ToPlayerName(name), 100, 60 / 86400.0});
        for (int i = 1; i < kHallRankedPlaces; ++i)
            bytes += EncodeHallRecord(DefaultHallEntry());
        QVERIFY(test::WriteAll(path, bytes));

        GameState state;
        test::RecordingServices services(state);
        TFormTop10 dialog(state, services, path, *messages);
        dialog.EnsureControls();
        auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("StringGridTop10"));
        QVERIFY(grid);
        QCOMPARE(grid->item(0, 1)->data(Qt::DisplayRole).toString(), name);
    }

    void setupShowsTheName_data() { Names(); }
    void setupShowsTheName()
    {
        QFETCH(QString, name);
        const QString path = m_dir->filePath(QStringLiteral("gemrow.ini"));
        QVERIFY(test::WriteAll(path, "[Player]\r\nName=" + ToCp1251(name) + "\r\n"));

        GameState state;
        test::RecordingServices services(state);
        TFormSetup dialog(state, services, path, *messages);
        dialog.EnsureControls();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("EditPlayerName"));
        QVERIFY(edit);
        dialog.show();
        QCOMPARE(edit->text(), name);
        QCOMPARE(edit->displayText(), name);
        QCOMPARE(FromShortString(state.PlayerName), name);
    }
};

QTEST_MAIN(TestNamesAsTyped)
#include "tst_NamesAsTyped.moc"
