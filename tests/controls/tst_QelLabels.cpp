// The labels' enter, leave and click handlers, the first paint, and the links' wrapping of the handlers they find.
#include "QelLabels.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QTest>

#include <memory>

namespace {

// Sends labels synthetic enter, leave, mouse and paint events and checks which handlers ran, in
// what order, with which sender and on what font and cursor. Handlers made by Record and the
// LoggingOpener append to one list, m_log, so comparing that list checks the calls and their order
// together. MakeLink builds a link from a kind string, which the data-driven tests take from their
// rows. A link's own behaviour starts with its first paint, so tests that need it call Paint
// before sending events, and a handler set before that call fares differently from one set after
// it.
struct Seen {
    QObject* sender = nullptr;
    bool underlined = false;
    bool ownCursor = false;
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// Called from inside a handler, it records the label as it stood while that handler ran.
// WA_SetCursor tells a cursor set on the label itself from one inherited from its parent, which
// cursor() alone cannot show.
Seen Look(QObject* sender, const QLabel& label)
{
    return {sender, label.font().underline(), label.testAttribute(Qt::WA_SetCursor), label.cursor().shape()};
}

void Enter(QWidget& widget)
{
    const QPointF inside(2, 2);
    QEnterEvent event(inside, inside, widget.mapToGlobal(inside));
    // sendEvent delivers at once, without the event queue, so the handlers have run by the time
    // this returns and a test can compare the log on its next line.
    QCoreApplication::sendEvent(&widget, &event);
}

void Leave(QWidget& widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

// Shows the label's window and paints the label at once, as when the window first appears.
bool Paint(QWidget& widget)
{
    widget.window()->show();
    // False when the window is not exposed before the wait times out. Callers wrap the call in
    // QVERIFY, so a test stops there instead of checking a label that was never painted.
    if (!QTest::qWaitForWindowExposed(widget.window()))
        return false;
    // repaint() paints before it returns, where update() would only queue a paint for the event
    // loop.
    widget.repaint();
    return true;
}

class CountingLabel : public TQelLabel {
public:
    int firstPaints = 0;
    // Stays -1 until FirstPaint runs, so that "never ran" cannot pass for the expected 0.
    int paintsSeenByFirstPaint = -1;
    int paints = 0;

    // What the label keeps for its subclasses: whether its first paint is still to come.
    bool firstPaintPending() const { return FirstPaintPending; }

protected:
    void FirstPaint() override
    {
        ++firstPaints;
        // Copies the number of paints finished so far; 0 means that no picture had been completed
        // when this ran.
        paintsSeenByFirstPaint = paints;
    }
    void paintEvent(QPaintEvent* event) override
    {
        TQelLabel::paintEvent(event);
        // Counted after the base class returns: counting first would make a FirstPaint run from
        // within that call see 1 instead of 0.
        ++paints;
    }
};

// Counts its living copies, to see whether a running handler's captures were destroyed under it.
struct Capture {
    static inline int live = 0;
    Capture() { ++live; }
    // Copies count too, since storing a lambda as a handler can copy its captures. Declaring this
    // constructor leaves the class without a move constructor, so a move is counted as a copy and
    // live falls to 0 only with the last instance.
    Capture(const Capture&) { ++live; }
    ~Capture() { --live; }
};

// Notes each address opened in the test's log, among what the designer's handlers did.
class LoggingOpener final : public gemrow::LinkOpener {
public:
    explicit LoggingOpener(QStringList& log) : m_log(log) {}
    void Open(const QUrl& address) override { m_log << "open " + address.toString(); }

private:
    // Held by reference, so the list must outlive the opener.
    QStringList& m_log;
};

// Any kind other than "url" gives a mail label. The caller owns the label although the form is its
// parent: a test's local pointer deletes it first, which takes it off the form's child list, and
// cleanup() then destroys the form without deleting it twice.
std::unique_ptr<TQelLinkLabel> MakeLink(gemrow::LinkOpener& opener, const QString& kind, const QString& caption,
                                        QWidget* form)
{
    std::unique_ptr<TQelLinkLabel> label;
    if (kind == QLatin1String("url"))
        label = std::make_unique<TQelUrlLabel>(opener, form);
    else
        label = std::make_unique<TQelMailLabel>(opener, form);
    label->setText(caption);
    // No layout sizes the label, and QTest clicks at a widget's centre unless told otherwise, here
    // near (60, 8).
    label->resize(120, 16);
    return label;
}

// Must pair kinds with properties just as MakeLink pairs them with classes.
const char* SwitchName(const QString& kind)
{
    return kind == QLatin1String("url") ? "GoToUrlOnClick" : "MailOnClick";
}

} // namespace

class TestQelLabels : public QObject {
    Q_OBJECT

    QStringList m_log; // what the recording opener and the designer's handlers did, in order
    // Declared after m_log because it refers to it: members are destroyed in reverse order, so the
    // list outlasts the opener.
    LoggingOpener m_opener{m_log};
    std::unique_ptr<QWidget> m_form; // the labels' window; it outlives them

    // The handler checks its sender when it runs. A wrong one is logged as, say, "enter from a
    // stranger", so the list comparison fails and shows which event was at fault.
    TQelLabel::Handler Record(const QString& what, QObject* expectedSender)
    {
        return [this, what, expectedSender](QObject* sender) {
            m_log << (sender == expectedSender ? what : what + QStringLiteral(" from a stranger"));
        };
    }

    static void AddKinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("web") << QStringLiteral("url");
        QTest::newRow("mail") << QStringLiteral("mail");
    }

private slots:
    // Windows appear at the top left in tests: keep the pointer off them, or showing one sends it an enter.
    void initTestCase() { QCursor::setPos(QPoint(790, 590)); }

    // Runs before each test and each data row, so no row sees another's window or log entries.
    void init()
    {
        m_form = std::make_unique<QWidget>();
        m_form->resize(200, 60);
        m_log.clear();
    }
    void cleanup() { m_form.reset(); }

    void plainLabelReportsEnterLeaveAndClickWithItself()
    {
        TQelLabel label(m_form.get());
        label.resize(80, 16);
        label.OnMouseEnter = Record("enter", &label);
        label.OnMouseLeave = Record("leave", &label);
        label.OnClick = Record("click", &label);

        Enter(label);
        QTest::mouseClick(&label, Qt::LeftButton);
        // The right button must add nothing: the log below holds one "click" for the two mouse
        // clicks.
        QTest::mouseClick(&label, Qt::RightButton);
        Leave(label);
        QCOMPARE(m_log, QStringList({"enter", "click", "leave"}));
    }

    void clickNeedsPressAndReleaseOnTheLabel()
    {
        TQelLabel label(m_form.get());
        label.resize(80, 16);
        label.OnClick = Record("click", &label);

        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
        // The label is 80 wide, so x = 200 lies outside it.
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 5)); // dragged off before letting go
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(5, 5));   // a release with no press of its own
        QVERIFY(m_log.isEmpty());

        // A double click as the window system delivers it: the second press comes with the double-click event.
        QTest::mousePress(&label, Qt::LeftButton);
        QTest::mouseRelease(&label, Qt::LeftButton);
        QTest::mousePress(&label, Qt::LeftButton);
        QTest::mouseDClick(&label, Qt::LeftButton);
        QTest::mouseRelease(&label, Qt::LeftButton);
        // One entry for the whole sequence: the release after the double-click event does not
        // count as a second click.
        QCOMPARE(m_log, QStringList({"click"}));
    }

    void firstPaintRunsOnceBeforeTheFirstPicture()
    {
        CountingLabel label;
        // CountingLabel declares no constructor that takes a parent, so the parent is set
        // afterwards, before the form is shown.
        label.setParent(m_form.get());
        label.setText(QStringLiteral("Gemrow"));
        QVERIFY(label.firstPaintPending());
        QCOMPARE(label.firstPaints, 0);

        QVERIFY(Paint(label));
        // This repaint, the hiding and showing again, and the grab each give FirstPaint a chance
        // to run a second time.
        label.repaint();
        m_form->hide();
        QVERIFY(Paint(label));
        label.grab();

        QCOMPARE(label.firstPaints, 1);
        QCOMPARE(label.paintsSeenByFirstPaint, 0);
        // A lower bound: the three explicit repaints give 3, while the grab and the window system
        // may add more.
        QVERIFY(label.paints >= 3);
        QVERIFY(!label.firstPaintPending());
    }

    void linkStartsBlueWithItsSwitchOn_data() { AddKinds(); }
    void linkStartsBlueWithItsSwitchOn()
    {
        QFETCH(QString, kind);
        const auto label = MakeLink(m_opener, kind, QStringLiteral("x"), m_form.get());
        // Read before any paint, so the blue must come from construction and not from the first
        // paint.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // A property the label lacks reads as an invalid QVariant, which does not equal
        // QVariant(true), so a wrong name fails here too.
        QCOMPARE(label->property(SwitchName(kind)), QVariant(true));
    }

    void linkBeforeItsFirstPaintIsAPlainLabel_data() { AddKinds(); }
    void linkBeforeItsFirstPaintIsAPlainLabel()
    {
        QFETCH(QString, kind);
        const auto label = MakeLink(m_opener, kind, QStringLiteral("example.org"), m_form.get());
        label->OnMouseEnter = Record("enter", label.get());
        label->OnClick = Record("click", label.get());

        Enter(*label);
        QTest::mouseClick(label.get(), Qt::LeftButton);
        // The caption is an address, yet no "open" entry appears: before the first paint a click
        // reaches just the assigned handler.
        QCOMPARE(m_log, QStringList({"enter", "click"}));
        QVERIFY(!label->font().underline());
        QVERIFY(!label->testAttribute(Qt::WA_SetCursor));
    }

    void enterAndLeaveRunTheDesignersHandlersLast_data() { AddKinds(); }
    void enterAndLeaveRunTheDesignersHandlersLast()
    {
        QFETCH(QString, kind);
        const auto label = MakeLink(m_opener, kind, QStringLiteral("example.org"), m_form.get());
        QList<Seen> seen;
        // Looking from inside the handler shows what the link had already done to font and cursor
        // before calling it.
        label->OnMouseEnter = [&](QObject* sender) { seen << Look(sender, *label); };
        label->OnMouseLeave = [&](QObject* sender) { seen << Look(sender, *label); };
        QVERIFY(Paint(*label));

        Enter(*label);
        // Checks that the handler ran once, and keeps seen[0] below from indexing an empty list.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].sender, label.get());
        QVERIFY(seen[0].underlined);
        QVERIFY(seen[0].ownCursor);
        QCOMPARE(seen[0].cursor, Qt::PointingHandCursor);

        Leave(*label);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].sender, label.get());
        QVERIFY(!seen[1].underlined);
        QVERIFY(!seen[1].ownCursor);
        QVERIFY(seen[1].cursor != Qt::PointingHandCursor);
    }

    void leaveAlwaysRestoresCursorAndPlainFont_data() { AddKinds(); }
    void leaveAlwaysRestoresCursorAndPlainFont()
    {
        QFETCH(QString, kind);
        const auto label = MakeLink(m_opener, kind, QStringLiteral("example.org"), m_form.get());
        QFont underlined = label->font();
        underlined.setUnderline(true);
        label->setFont(underlined);
        // Underline and cursor are set by hand and no enter is sent, so the leave must reset both
        // outright and not put back what it found.
        label->setCursor(Qt::IBeamCursor);
        QVERIFY(Paint(*label));

        Leave(*label);
        QVERIFY(!label->font().underline());
        QVERIFY(!label->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }

    void clickOpensTheAddressThenRunsTheDesignersHandler_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QStringList>("expected");

        const QString click = QStringLiteral("click");
        QTest::newRow("web, bare host") << "url" << "www.example.org" << true
                                        << QStringList{"open http://www.example.org", click};
        QTest::newRow("web, with a scheme") << "url" << "https://example.org/gemrow" << true
                                            << QStringList{"open https://example.org/gemrow", click};
        QTest::newRow("web, host and port") << "url" << "localhost:8080" << true
                                            << QStringList{"open localhost:8080", click};
        // Switching off removes the opener's entry alone; the designer's handler still runs.
        QTest::newRow("web, switched off") << "url" << "www.example.org" << false << QStringList{click};
        QTest::newRow("mail, bare address") << "mail" << "team@example.org" << true
                                            << QStringList{"open mailto:team@example.org", click};
        QTest::newRow("mail, with its scheme") << "mail" << "mailto:team@example.org" << true
                                               << QStringList{"open mailto:team@example.org", click};
        QTest::newRow("mail, switched off") << "mail" << "team@example.org" << false << QStringList{click};
    }
    void clickOpensTheAddressThenRunsTheDesignersHandler()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(bool, switchOn);
        QFETCH(QStringList, expected);

        const auto label = MakeLink(m_opener, kind, caption, m_form.get());
        // setProperty returns false for a name the class does not declare, so a mismatch with
        // SwitchName stops the test here.
        QVERIFY(label->setProperty(SwitchName(kind), switchOn));
        label->OnClick = Record("click", label.get());
        QVERIFY(Paint(*label));

        QTest::mouseClick(label.get(), Qt::LeftButton);
        QCOMPARE(m_log, expected);
    }

    void handlerAssignedAfterTheFirstPaintTakesOver_data() { AddKinds(); }
    void handlerAssignedAfterTheFirstPaintTakesOver()
    {
        QFETCH(QString, kind);
        const auto label = MakeLink(m_opener, kind, QStringLiteral("example.org"), m_form.get());
        label->OnMouseEnter = Record("designer enter", label.get());
        QVERIFY(Paint(*label));

        // Assigned after the paint, these replace whatever the link had installed: "designer
        // enter" must not appear, the label gets neither underline nor hand cursor, and the click
        // opens nothing.
        label->OnMouseEnter = Record("enter", label.get());
        label->OnMouseLeave = Record("leave", label.get());
        label->OnClick = Record("click", label.get());
        Enter(*label);
        QVERIFY(!label->font().underline());
        QVERIFY(!label->testAttribute(Qt::WA_SetCursor));
        QTest::mouseClick(label.get(), Qt::LeftButton);
        Leave(*label);
        QCOMPARE(m_log, QStringList({"enter", "click", "leave"}));
    }

    // A handler may assign the next one for its own event: what it captured must live until it returns.
    void handlerMayReplaceItselfWhileRunning()
    {
        TQelLabel label(m_form.get());
        label.resize(80, 16);
        label.OnClick = [this, &label, capture = Capture()](QObject*) {
            // Replaces the very function object that is running. The next line reads the static
            // count: 0 would mean that the running lambda's captures went with the assignment.
            label.OnClick = Record("second", &label);
            m_log << (Capture::live > 0 ? QStringLiteral("first") : QStringLiteral("first, destroyed while running"));
        };
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::LeftButton);
        // The second click must reach the replacement, so the new handler is kept as well as the
        // old one's captures.
        QCOMPARE(m_log, QStringList({"first", "second"}));
    }
};

// Supplies main() with the QApplication that widgets need.
QTEST_MAIN(TestQelLabels)
#include "tst_QelLabels.moc"
