// The About box: its texts, fonts and places, its links, and the OK button.
#include "TFormAbout.h"

#include "FakeServices.h"
#include "IconImage.h"
#include "QelLabels.h"
#include "WindowLook.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>

// Each test builds its own TFormAbout over the one shared recorder, m_links, and calls
// EnsureControls before it reads a control. Tests that depend on real window behaviour show the
// dialog and wait until it is exposed; the modal one runs exec and answers it from a timer.
class TestFormAbout : public QObject {
    Q_OBJECT

    gemrow::test::RecordedLinks m_links;

private slots:
    // Windows appear at the top left in tests: keep the pointer off them, or showing one sends it an enter.
    void initTestCase() { QCursor::setPos(QPoint(790, 590)); }

    // Qt Test runs this before each test function and each data row. The recorder belongs to the
    // test object and outlives every dialog, so without the clearing a link opened by one test
    // would still be listed in the next.
    void init()
    {
        m_links.opened.clear();
    }

    void isAFixedDialogCentredOnTheDesktop()
    {
        TFormAbout form(m_links);
        form.EnsureControls();
        QCOMPARE(form.windowTitle(), QStringLiteral("About Gemrow"));
        QCOMPARE(form.minimumSize(), QSize(237, 250));
        QCOMPARE(form.maximumSize(), QSize(237, 250));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(form.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form.font().pixelSize(), 11);

        // Starts the dialog in a corner, so that a form which does not centre itself on showing
        // fails the check below.
        form.move(0, 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Both centres are in global coordinates, the dialog's with its window frame.
        // QRect::center works in whole pixels, so the two may differ slightly even when the
        // placing is right; the check allows two pixels over both axes together.
        const QPoint offCentre = form.frameGeometry().center() - form.screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));

        // Moved by the player, it stays there when it comes back with the restored program (a spontaneous
        // show), and is centred again only when it is opened again.
        form.move(10, 20);
        // Read back instead of assumed to be (10, 20), so the later checks compare with where the
        // window really stands.
        const QPoint moved = form.pos();
        QShowEvent restored;
        // Qt marks an event as spontaneous when it comes from the window system. This Qt Test
        // helper can set the same mark on an event made by hand.
        QSpontaneKeyEvent::setSpontaneous(&restored);
        // event() is protected in QWidget but public in QObject, so the call goes through the base
        // class and still reaches the widget's override.
        static_cast<QObject&>(form).event(&restored); // sendEvent would clear the flag

        QCOMPARE(form.pos(), moved);
        // Hiding and showing from the program gives an ordinary show, not a spontaneous one, so
        // here the moved place must be given up.
        form.hide();
        form.show();
        QVERIFY(form.pos() != moved);
    }

    // Each row finds its label by object name. The boxes are fixed numbers, relative to the
    // label's parent, and do not follow from the length of the text.
    void componentsHaveTheirTextsFontsAndPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("colour"); // invalid: the dialog's own

        const QString sans = QStringLiteral("MS Sans Serif");
        // A default-made QColor is invalid, and the test leaves out the colour check for such a
        // row.
        const QColor none;
        QTest::newRow("game name") << "LabelGameName" << "Игра Gemrow" << QRect(54, 48, 129, 23)
                                   << "Times New Roman" << 21 << QColor(255, 0, 0);
        QTest::newRow("version") << "LabelGameVer" << "Версия 1.1" << QRect(54, 72, 129, 13) << sans << 11
                                 << QColor(0, 0, 0);
        QTest::newRow("author") << "LabelAuthor" << "Написал сию программу:" << QRect(8, 96, 220, 13) << sans
                                << 11 << none;
        QTest::newRow("author name") << "LabelAuthorName" << "Команда Gemrow" << QRect(8, 112, 220, 13) << sans
                                     << 13 << QColor(0, 128, 0);
        QTest::newRow("page caption") << "LabelAuthorPage" << "Домашняя страничка автора:"
                                      << QRect(8, 136, 220, 13) << sans << 11 << none;
        QTest::newRow("page link") << "UrlLabelAuthorPage" << "https://example.org"
                                   << QRect(66, 152, 105, 16) << sans << 13 << QColor(0, 0, 255);
        QTest::newRow("mail caption") << "LabelAuthorMail" << "E-Mail автора:" << QRect(8, 176, 220, 13) << sans
                                      << 11 << none;
        QTest::newRow("mail link") << "MailLabelAuthorAddr" << "team@example.org"
                                   << QRect(70, 192, 97, 16) << sans << 13 << QColor(0, 0, 255);
    }
    void componentsHaveTheirTextsFontsAndPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, box);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(QColor, colour);

        TFormAbout form(m_links);
        form.EnsureControls();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto* label = form.findChild<QLabel*>(name);
        // findChild gives null when no QLabel has that name; stopping here keeps the lines below
        // from using a null pointer.
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), box); // shown, and still not sized to its text
        // The mask drops the vertical part of the alignment, so only the horizontal centring is
        // tested.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pixelSize(), pixels);
        if (colour.isValid())
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    }

    void iconAndOkButtonHaveTheirPlaces()
    {
        TFormAbout form(m_links);
        form.EnsureControls();
        // Icon and button share the middle of the 237-pixel width, 118.5: the icon's is at 102 +
        // 16 = 118, the button's at 81 + 37.5 = 118.5.
        QCOMPARE(form.ImageGameIcon->geometry(), QRect(102, 8, 32, 32));
        QCOMPARE(form.ButtonOk->geometry(), QRect(81, 216, 75, 25));
        QCOMPARE(form.ButtonOk->text(), QStringLiteral("OK"));
        QVERIFY(form.ButtonOk->isDefault());
        // The program's own icon, pixel for pixel, drawn for the screen's ratio.
        const QImage shown = form.ImageGameIcon->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The grabbed picture is in device pixels: at a ratio of 2 it is 64 by 64. The expected
        // icon is therefore asked for at the grabbed width, and both images are brought to one
        // format so that the format alone cannot make them differ.
        const qreal ratio = form.devicePixelRatio();
        QCOMPARE(shown.size(), QSize(32, 32) * ratio);
        QCOMPARE(shown, gemrow::GameIconPixmap(shown.width()).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    void linksOpenTheHomePageAsWrittenAndTheMailAddressWithMailto()
    {
        TFormAbout form(m_links);
        form.EnsureControls();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.repaint();

        const QPointF inside(2, 2);
        // The event carries its point in local, scene and global terms. Sending it straight to the
        // label tests the hover look without moving the real pointer, which initTestCase has put
        // out of the way.
        QEnterEvent enter(inside, inside, form.UrlLabelAuthorPage->mapToGlobal(inside));
        QCoreApplication::sendEvent(form.UrlLabelAuthorPage, &enter);
        QVERIFY(form.UrlLabelAuthorPage->font().underline());
        QCOMPARE(form.UrlLabelAuthorPage->cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseClick(form.UrlLabelAuthorPage, Qt::LeftButton);
        QTest::mouseClick(form.MailLabelAuthorAddr, Qt::LeftButton);
        // The whole list is compared, so a link opened twice, or in the wrong order, fails as
        // well.
        QCOMPARE(m_links.opened,
                 QStringList({"https://example.org", "mailto:team@example.org"}));
    }

    void okAndEnterCloseTheModalDialog_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Enter pressed") << true;
    }
    void okAndEnterCloseTheModalDialog()
    {
        QFETCH(bool, byKey);
        TFormAbout form(m_links);
        form.EnsureControls();
        // Neither Accepted (1) nor Rejected (0), so a return of 42 can only come from the timeout
        // below.
        constexpr int stuck = 42;
        // exec() does not return until the dialog closes, so the gesture has to be queued first;
        // the zero timer fires once the dialog's own event loop runs. With the form as context, a
        // timer still pending is dropped when the form is destroyed.
        QTimer::singleShot(0, &form, [&] {
            if (byKey)
                QTest::keyClick(&form, Qt::Key_Return);
            else
                QTest::mouseClick(form.ButtonOk, Qt::LeftButton);
        });
        QTimer::singleShot(5000, &form, [&] { form.done(stuck); }); // only if the dialog failed to close
        QVERIFY(form.exec() != stuck);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TestFormAbout)
#include "tst_FormAbout.moc"
