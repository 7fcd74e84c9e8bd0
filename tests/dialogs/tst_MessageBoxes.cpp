// The real message boxes, as the player sees them: each kind's caption, its text unchanged, the warning icon and
// one OK button, shown modally until the player answers.
#include "DesktopMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace gemrow;

namespace {

// What the box showed, looked at while it stood open.
struct Seen {
    bool shown = false;
    bool modal = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QStringList buttons;
    QMessageBox::StandardButtons standard;
};

// Looks at the modal box once it is open, then answers it with Enter as a player would; gives up after `turns`
// turns of the event loop, closing whatever is open, so that a box that never shows cannot hang the test.
void LookThenAnswer(Seen& seen, int turns = 1000)
{
    QTimer::singleShot(0, [&seen, turns] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (turns > 0)
                LookThenAnswer(seen, turns - 1);
            else if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        seen.shown = true;
        seen.modal = box->isModal();
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.standard = box->standardButtons();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void eachKindShowsItsCaptionTextIconAndOneOk_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("error") << true << QStringLiteral("Не удалось сохранить игру в файл!")
                               << QStringLiteral("Gemrow - Ошибка");
        QTest::newRow("warning") << false << QStringLiteral("Имя игрока во время игры редактировать нельзя!")
                                 << QStringLiteral("Gemrow - Предупреждение");
    }
    void eachKindShowsItsCaptionTextIconAndOneOk()
    {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QFETCH(QString, title);

        // A window of the game's own, active, as the boxes' owner is when a command reports.
        QWidget owner;
        owner.show();
        QApplication::setActiveWindow(&owner);

        DesktopMessageBoxes boxes;
        Seen seen;
        LookThenAnswer(seen);
        if (error)
            boxes.ShowError(text);
        else
            boxes.ShowWarning(text);

        QVERIFY2(seen.shown, "no message box showed");
        QVERIFY(seen.modal);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.standard, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.buttons.size(), 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_MessageBoxes.moc"
