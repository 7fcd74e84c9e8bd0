// The six windows made fresh for each test, with files in a temporary folder and fake host services (no waits, a
// scripted generator, a clock the test moves, file names the test chooses, help topics and sound cues noted), and
// every message box and modal dialog noted and checked against what the test expects.
#pragma once

#include "BoardText.h"
#include "CanvasImage.h"
#include "DrawGrid.h"
#include "Forms.h"
#include "FakeHost.h"
#include "MainWindowParts.h"
#include "ResourceNames.h"
#include "ShownCheck.h"
#include "TFormMain.h"
#include "WindowSystem.h"
#include "art/Pictures.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

namespace gemrow::test {

// A window test program's test class: Qt Test calls initMain() before it makes the application object, where the
// game's main() asks the display server for shared-memory buffers.
class WindowTestCase : public QObject {
public:
    static void initMain() { UseSharedMemoryBuffers(); }
};

// Closes whatever modal dialog is open, again and again. The close is queued, so a dialog that opens another one
// as it closes does not hold up this timer. The fixture notes which dialogs showed.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == m_closing)
                return;
            m_closing = modal;
            if (modal)
                Close(modal);
        });
        m_timer.start(1);
    }

    // As the player's Esc or the title bar's close box would, once the event loop turns.
    static void Close(QWidget* modal)
    {
        if (qobject_cast<QDialog*>(modal))
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_closing;
};

// The opening several window tests play: four reds wait in the bottom row for a fifth; a brown ball stands alone
// in the corner.
inline constexpr std::string_view kOpening = R"(
    7 . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . 3 . . .
    . . . . . . . . .
    . . . . . . . a .
    3 3 3 3 . . b . c
)";
inline constexpr std::array<std::int32_t, 3> kOpeningColors = {1, 2, 3};
inline constexpr std::array<CellPos, 3> kOpeningCells = {CellPos{7, 7}, CellPos{6, 8}, CellPos{8, 8}};
// Once the reds' line is gone, the brown ball moving from (0, 0) to (1, 0) makes no row: with this script the
// announced balls drop and three more are announced.
inline const std::deque<int> kOpeningDropScript = {3, 0, 1, 4, 0, 2, 5, 0, 3};
inline constexpr std::string_view kOpeningAfterDrop = R"(
    . 7 . . . . . . .
    d . . . . . . . .
    e . . . . . . . .
    f . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . 1 .
    . . . . . . 2 . 3
)";

// Notes the class of each modal window as it shows. One that the test did not expect at that point is closed
// at once, so that it fails the test in cleanup() instead of holding it up until the time limit.
class ModalWatch : public QObject {
public:
    ModalWatch(QStringList& shown, const QStringList& expected) : m_shown(shown), m_expected(expected)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous show is the window system giving back a window the player restored, not a new showing.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal()) {
                const QString name = QString::fromLatin1(widget->metaObject()->className());
                const bool expected = m_shown.size() < m_expected.size() && m_expected[m_shown.size()] == name;
                m_shown << name;
                if (!expected)
                    ModalCloser::Close(widget);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList& m_shown;
    const QStringList& m_expected;
};

class MainWindowFixture {
public:
    MainWindowFixture() { Create(host.Services()); }

    // With other sound cues in place of the recorded ones, and their module; the cues outlive the fixture.
    MainWindowFixture(SoundCuePlayer& sounds, const QString& soundModule)
    {
        host.paths.soundPlugin = soundModule;
        Create(host.Services(sounds));
    }

    // With a settings file in place before the windows are made, which read it.
    explicit MainWindowFixture(const QByteArray& settingsFile)
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settingsFile) == settingsFile.size());
        file.close();
        Create(host.Services());
    }

    ~MainWindowFixture() { DestroyForms(); }

    // What the test expects to be shown, in order: the message boxes (ErrorBox, WarningBox) and the classes of
    // the modal dialogs. Nothing unless the test says otherwise, before the command that shows them.
    void ExpectMessages(QStringList boxes) { m_expectedMessages = std::move(boxes); }
    void ExpectDialogs(QStringList classes) { m_expectedDialogs = std::move(classes); }

    // For each test class's cleanup(): fails the test on a message box or dialog it did not expect, and on one it
    // expected that never showed.
    void CheckShown() const
    {
        test::CheckShown("message boxes", host.messages.shown, m_expectedMessages);
        test::CheckShown("modal dialogs", dialogs, m_expectedDialogs);
    }

    GameState& state() { return window->state(); }
    // The window's components and menu commands, found by their names.
    const MainWindowParts& ui() const { return m_parts; }

    // A game under way without the Setup dialog, then the given board and announcement.
    void StartGame(std::string_view board, std::array<std::int32_t, kNextCount> colors,
                   std::array<CellPos, kNextCount> cells)
    {
        state().FirstNewGame = false;
        ui().MenuNew->trigger();
        state().Field = ParseBoard(board);
        state().NextColors = colors;
        state().NextPos = cells;
        state().BallCount = CountBalls(state().Field);
        window->RepaintNextBalls();
        window->RepaintGameField();
    }

    QString settingsPath() const { return m_files.filePath(QStringLiteral("gemrow.ini")); }

    // Whatever the windows wrote into the folder that holds their settings and hall of fame files.
    QStringList folderEntries() const { return QDir(m_files.path()).entryList(QDir::Files); }

    QPoint CellCentre(int col, int row) const { return ui().DrawGridGameField->cellRect(col, row).center(); }

    void Click(int col, int row)
    {
        QTest::mousePress(ui().DrawGridGameField, Qt::LeftButton, Qt::NoModifier, CellCentre(col, row));
        QTest::mouseRelease(ui().DrawGridGameField, Qt::LeftButton, Qt::NoModifier, CellCentre(col, row));
    }

    // What a grid shows in one cell, and what a named picture looks like.
    static QImage CellImage(DrawGrid* grid, int col, int row)
    {
        return grid->grab().toImage().copy(grid->cellRect(col, row)).convertToFormat(QImage::Format_RGB32);
    }
    // What a grid drawn at a device pixel ratio shows in one cell, in device pixels: the cell's rectangle scaled
    // and rounded.
    static QImage DeviceCell(const QImage& grid, DrawGrid* widget, int col, int row, double ratio)
    {
        const QRectF logical = widget->cellRect(col, row);
        const QRect device = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toRect();
        QImage cell = grid.copy(device).convertToFormat(QImage::Format_RGB32);
        cell.setDevicePixelRatio(1.0);
        return cell;
    }
    static QImage Picture(const char* name)
    {
        const QString path = BitmapResource(QLatin1String(name));
        return path.isEmpty() ? QImage() : QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    // The window's services: its clock, chance, messages, file names, links, help, sound cues and paths.
    FakeHost host;
    TFormMain* window = nullptr;
    double& now = host.system.now; // days on the monotonic clock
    std::deque<int>& script = host.system.script;
    std::mt19937& generator = host.system.generator;
    // The message boxes and modal dialogs shown, in order.
    QStringList& captions = host.messages.captions;
    QStringList& messages = host.messages.texts;
    QStringList dialogs;

private:
    void Create(HostServices services)
    {
        now = 20000.25;
        generator.seed(7);
        CreateForms(settingsPath(), m_files.filePath(QStringLiteral("gemrow.hof")), services);
        window = FormMain;
        m_parts = FindMainWindowParts(*window);
        QVERIFY2(m_parts.missing.isEmpty(), qPrintable("the main window has no " + m_parts.missing.join(", ")));
        window->show();
        QVERIFY2(QTest::qWaitForWindowExposed(window), "the main window never showed");
    }

    MainWindowParts m_parts;
    QStringList m_expectedMessages;
    QStringList m_expectedDialogs;
    ModalWatch m_watch{dialogs, m_expectedDialogs};
    QTemporaryDir m_files;
};

// A window test class whose every test gets the windows made fresh, and fails on what they showed that it did not
// expect.
class MainWindowTestCase : public WindowTestCase {
    Q_OBJECT
private slots:
    void init() { f.emplace(); }
    void cleanup()
    {
        f->CheckShown();
        f.reset();
    }

protected:
    std::optional<MainWindowFixture> f;
};

} // namespace gemrow::test
