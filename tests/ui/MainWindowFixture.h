// The six windows made fresh for each test, with files in a temporary folder, waits shortened,
// a scripted generator, an injected clock and every modal dialog closed as soon as it opens.
#pragma once

#include "BoardText.h"
#include "DrawGrid.h"
#include "Forms.h"
#include "MessageBoxes.h"
#include "ResourceNames.h"
#include "TFormMain.h"
#include "WindowSystem.h"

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
#include <random>
#include <string_view>

namespace gemrow::test {

// A window test program's test class: Qt Test calls initMain() before it makes the application object, where the
// game's main() asks the display server for shared-memory buffers.
class WindowTestCase : public QObject {
public:
    static void initMain() { UseSharedMemoryBuffers(); }
};

// Closes whatever modal dialog is open, again and again, and notes the class of each it closed. The close is
// queued, so a dialog that opens another one as it closes does not hold up this timer.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == m_closing)
                return;
            m_closing = modal;
            if (!modal)
                return;
            closed << QString::fromLatin1(modal->metaObject()->className());
            if (qobject_cast<QDialog*>(modal))
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
        });
        m_timer.start(1);
    }

    QStringList closed;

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

class MainWindowFixture {
public:
    MainWindowFixture()
    {
        SetMessageSink([this](MessageKind, const QString& caption, const QString& text) {
            captions << caption;
            messages << text;
        });
        CreateForms(m_files.filePath(QStringLiteral("gemrow.ini")), m_files.filePath(QStringLiteral("gemrow.hof")));
        window = FormMain;
        window->system().setSleepScale(0.0);
        window->system().setClock([this] { return now; });
        window->system().setRandomSource([this](int bound) {
            if (!script.empty()) {
                const int value = script.front();
                script.pop_front();
                return value;
            }
            return std::uniform_int_distribution<int>(0, bound - 1)(generator);
        });
        window->show();
        QVERIFY2(QTest::qWaitForWindowExposed(window), "the main window never showed");
    }

    ~MainWindowFixture()
    {
        DestroyForms();
        SetMessageSink({});
    }

    GameState& state() { return window->state(); }
    const TFormMain::Components& ui() const { return window->components(); }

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
    static QImage Picture(const char* name)
    {
        const QString path = BitmapResource(QLatin1String(name));
        return path.isEmpty() ? QImage() : QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    TFormMain* window = nullptr;
    double now = 20000.25; // days on the monotonic clock
    std::deque<int> script;
    std::mt19937 generator{7};
    // The message boxes shown, in order.
    QStringList captions;
    QStringList messages;

private:
    QTemporaryDir m_files;
};

} // namespace gemrow::test
