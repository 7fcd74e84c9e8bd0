// The password dialog: its layout, the masked twelve-character entry, the keyboard, and how it closes.
#include "TFormPass.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QKeyEvent>

#include <functional>

namespace {

// Types text key by key, Cyrillic included (QTest::keyClicks knows only ASCII).
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace

class TestFormPass : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void entryTakesTwelveCharactersShownAsHashes();
    void keyboardOrderStartsAtTheEntry();
    void closing_data();
    void closing();
    void longPromptIsNotCut();
};

void TestFormPass::layout()
{
    TFormPass form(nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("Запрос пароля"));
    QCOMPARE(form.size(), QSize(179, 113));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowContextHelpButtonHint));

    QCOMPARE(form.LabelAsk->pos(), QPoint(8, 16));
    QCOMPARE(form.LabelAsk->text(), QStringLiteral("Игрок, введите пароль:"));
    QCOMPARE(form.LabelAsk->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(form.LabelAsk->font().pointSize(), 8);

    QCOMPARE(form.EditPass->geometry(), QRect(8, 32, 163, 21));
    QVERIFY(form.EditPass->font().bold());
    QCOMPARE(form.EditPass->text(), QString());

    QCOMPARE(form.ButtonOk->geometry(), QRect(8, 80, 75, 25));
    QCOMPARE(form.ButtonOk->text(), QStringLiteral("Ok"));
    QVERIFY(form.ButtonOk->isDefault());
    QCOMPARE(form.ButtonCancel->geometry(), QRect(96, 80, 75, 25));
    QCOMPARE(form.ButtonCancel->text(), QStringLiteral("Отмена"));
}

void TestFormPass::entryTakesTwelveCharactersShownAsHashes()
{
    TFormPass form(nullptr);
    form.show();
    Type(form.EditPass, QStringLiteral("абвгдеёжзийкл"));
    QCOMPARE(form.EditPass->text(), QStringLiteral("абвгдеёжзийк"));
    QCOMPARE(form.EditPass->displayText(), QString(12, QLatin1Char('#')));

    form.EditPass->clear();
    QTest::keyClicks(form.EditPass, QStringLiteral("Ab1"));
    QCOMPARE(form.EditPass->displayText(), QStringLiteral("###"));
}

void TestFormPass::keyboardOrderStartsAtTheEntry()
{
    TFormPass form(nullptr);
    form.ButtonCancel->setFocus();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.focusWidget(), form.EditPass);

    for (QWidget* next : {static_cast<QWidget*>(form.ButtonOk), static_cast<QWidget*>(form.ButtonCancel),
                          static_cast<QWidget*>(form.EditPass)}) {
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        QCOMPARE(form.focusWidget(), next);
    }
}

using Gesture = std::function<void(TFormPass&)>;

void TestFormPass::closing_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("result");

    QTest::newRow("Ok") << Gesture([](TFormPass& f) { QTest::mouseClick(f.ButtonOk, Qt::LeftButton); })
                        << int(QDialog::Accepted);
    QTest::newRow("Enter in the entry")
        << Gesture([](TFormPass& f) { QTest::keyClick(f.EditPass, Qt::Key_Return); }) << int(QDialog::Accepted);
    QTest::newRow("Отмена") << Gesture([](TFormPass& f) { QTest::mouseClick(f.ButtonCancel, Qt::LeftButton); })
                            << int(QDialog::Rejected);
    QTest::newRow("Esc") << Gesture([](TFormPass& f) { QTest::keyClick(f.EditPass, Qt::Key_Escape); })
                         << int(QDialog::Rejected);
    QTest::newRow("close box") << Gesture([](TFormPass& f) { f.close(); }) << int(QDialog::Rejected);
}

void TestFormPass::closing()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, result);

    TFormPass form(nullptr);
    // The same dialog serves prompt after prompt.
    for (int round = 0; round < 2; ++round) {
        form.EditPass->clear();
        QTimer::singleShot(0, &form, [&] {
            QTest::keyClicks(form.EditPass, QStringLiteral("pw"));
            gesture(form);
        });
        QTimer::singleShot(5000, &form, [&] { form.done(-1); }); // never hang on a gesture that failed
        QCOMPARE(form.exec(), result);
        QCOMPARE(form.EditPass->text(), QStringLiteral("pw"));
    }
}

void TestFormPass::longPromptIsNotCut()
{
    TFormPass form(nullptr);
    form.LabelAsk->setText(QStringLiteral("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ, введите пароль:"));
    form.show();
    QVERIFY(form.LabelAsk->geometry().right() < form.width());
    QCOMPARE(form.LabelAsk->width(), form.LabelAsk->sizeHint().width());
    QCOMPARE(form.height(), 113);
    form.hide();

    form.LabelAsk->setText(QStringLiteral(", введите пароль:"));
    form.show();
    QCOMPARE(form.size(), QSize(179, 113));
}

QTEST_MAIN(TestFormPass)
#include "tst_FormPass.moc"
