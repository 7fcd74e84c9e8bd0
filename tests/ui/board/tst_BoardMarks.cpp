// The colours' marks on the real window: turned on in the Setup dialog they show at once on every ball of the
// board, the selected one, the landing markers and the preview strip, and on every frame of a move and of a
// removed line's blinking; turned off, the embedded pictures come back.
#include "MainWindowFixture.h"

#include "TFormSetup.h"

#include <QCheckBox>
#include <QPushButton>

#include <optional>

using gemrow::CellPos;
using gemrow::DrawGrid;
using gemrow::Grid;
using gemrow::test::MainWindowFixture;
using gemrow::test::ToImage;

namespace {

// What each board code of the opening's turn shows, the selection already added: an empty tile, the brown ball,
// the reds, the selected red and the three landing markers. Any negative code is a step of the path.
struct CodePicture {
    std::int32_t code;
    art::PictureKind kind;
    int colour;
};
constexpr CodePicture kOpeningCodes[] = {
    {0, art::PictureKind::Cell, 0},  {3, art::PictureKind::Ball, 2},  {7, art::PictureKind::Ball, 6},
    {13, art::PictureKind::Curr, 2}, {21, art::PictureKind::Dest, 0}, {22, art::PictureKind::Dest, 1},
    {23, art::PictureKind::Dest, 2},
};

// The picture of one of those codes, drawn with or without marks; none for a code the table does not hold.
QImage CodePictureOf(std::int32_t code, art::Marks marks)
{
    if (code < 0)
        return ToImage(art::DrawPicture(art::PictureKind::Path, 0, 1.0, marks));
    for (const CodePicture& entry : kOpeningCodes)
        if (entry.code == code)
            return ToImage(art::DrawPicture(entry.kind, entry.colour, 1.0, marks));
    return {};
}

// What the board showed at each paint while a turn played: the codes and the selection the paint read. A turn
// never returns to the event loop between its frames, so they are noted as they are painted and shown again
// afterwards; what a cell shows depends on nothing else.
class FrameRecorder : public QObject {
public:
    FrameRecorder(DrawGrid* board, const gemrow::GameState& state) : m_board(board), m_state(state)
    {
        board->installEventFilter(this);
    }

    struct Frame {
        Grid field;
        bool selected;
        std::uint8_t selCol, selRow;
    };
    std::vector<Frame> frames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_board && event->type() == QEvent::Paint)
            frames.push_back({m_state.Field, m_state.Selected, m_state.SelCol, m_state.SelRow});
        return false;
    }

private:
    DrawGrid* m_board;
    const gemrow::GameState& m_state;
};

} // namespace

class TestBoardMarks : public gemrow::test::WindowTestCase {
    Q_OBJECT
private slots:
    void init()
    {
        f.emplace();
        m_dialogs.clear();
    }
    void cleanup()
    {
        f->CheckShown();
        f.reset();
    }

    void setupDialogTurnsTheMarksOnAndOffAtOnce();
    void everyFrameOfAMoveAndABlinkCarriesTheMarks();

private:
    // Through the menu, as a player does: the box ticked or cleared, then OK.
    void SetMarksInTheSetupDialog(bool on);
    QImage BoardCell(int col, int row) const
    {
        return MainWindowFixture::CellImage(f->ui().DrawGridGameField, col, row);
    }

    std::optional<MainWindowFixture> f;
    QStringList m_dialogs; // the modal dialogs the test has opened so far, expected in that order
};

void TestBoardMarks::SetMarksInTheSetupDialog(bool on)
{
    // The Setup dialog alone, and no message box: as strict as every other window test.
    m_dialogs << QStringLiteral("TFormSetup");
    f->ExpectDialogs(m_dialogs);
    bool seen = false;
    QTimer::singleShot(0, FormSetup, [&] {
        auto* box = FormSetup->findChild<QCheckBox*>(QStringLiteral("CheckBoxBallMarks"));
        QVERIFY(box);
        QCOMPARE(box->isChecked(), !on);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(FormSetup->findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
        seen = true;
    });
    f->ui().MenuSetup->trigger();
    QVERIFY(seen);
    QVERIFY(!FormSetup->isVisible());
    QCOMPARE(f->state().ShowMarks, on);
}

void TestBoardMarks::setupDialogTurnsTheMarksOnAndOffAtOnce()
{
    // A ball of each colour, the pink one selected, two landing markers and an empty cell.
    f->StartGame(R"(
        1 2 3 4 5 6 7 . .
        . . . . . . . . .
        a . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . b c
    )", {1, 2, 3}, {CellPos{0, 2}, CellPos{7, 8}, CellPos{8, 8}});
    f->Click(5, 0);
    QVERIFY(f->state().Selected);
    const struct {
        int col, row;
        art::PictureKind kind;
        int colour;
    } kCells[] = {
        {0, 0, art::PictureKind::Ball, 0}, {1, 0, art::PictureKind::Ball, 1}, {2, 0, art::PictureKind::Ball, 2},
        {3, 0, art::PictureKind::Ball, 3}, {4, 0, art::PictureKind::Ball, 4}, {5, 0, art::PictureKind::Curr, 5},
        {6, 0, art::PictureKind::Ball, 6}, {0, 2, art::PictureKind::Dest, 0}, {8, 8, art::PictureKind::Dest, 2},
        {4, 4, art::PictureKind::Cell, 0},
    };
    const auto drawn = [](const auto& cell, art::Marks marks) {
        return ToImage(art::DrawPicture(cell.kind, cell.colour, 1.0, marks));
    };

    for (const auto& cell : kCells)
        QCOMPARE(BoardCell(cell.col, cell.row), drawn(cell, art::Marks::Off));

    SetMarksInTheSetupDialog(true);
    for (const auto& cell : kCells) {
        const QImage shown = BoardCell(cell.col, cell.row);
        QCOMPARE(shown, drawn(cell, art::Marks::On));
        if (cell.kind != art::PictureKind::Cell)
            QVERIFY2(shown != drawn(cell, art::Marks::Off),
                     qPrintable(QStringLiteral("cell %1,%2").arg(cell.col).arg(cell.row)));
    }
    for (int col = 0; col < 3; ++col) {
        const QImage shown = MainWindowFixture::CellImage(f->ui().DrawGridNextBalls, col, 0);
        QCOMPARE(shown, ToImage(art::DrawPicture(art::PictureKind::NextBall, col, 1.0, art::Marks::On)));
        QVERIFY(shown != ToImage(art::DrawPicture(art::PictureKind::NextBall, col, 1.0, art::Marks::Off)));
    }

    // Off again: the embedded bitmaps, as before the marks were ever on.
    SetMarksInTheSetupDialog(false);
    QCOMPARE(BoardCell(5, 0), MainWindowFixture::Picture("CurrPink"));
    QCOMPARE(BoardCell(0, 2), MainWindowFixture::Picture("DestBlue"));
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridNextBalls, 2, 0), MainWindowFixture::Picture("NextRed"));
}

void TestBoardMarks::everyFrameOfAMoveAndABlinkCarriesTheMarks()
{
    f->StartGame(gemrow::test::kOpening, gemrow::test::kOpeningColors, gemrow::test::kOpeningCells);
    f->state().ShowMarks = true;
    f->state().AnimateMove = true;
    f->state().AnimateDelete = true;
    f->Click(5, 5);

    // The fifth red walks into the bottom row along a path, and the row blinks away.
    std::vector<FrameRecorder::Frame> frames;
    {
        FrameRecorder recorder(f->ui().DrawGridGameField, f->state());
        f->Click(4, 8);
        frames = recorder.frames;
    }
    QCOMPARE(f->state().Score, 5);

    int moving = 0, blinking = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const FrameRecorder::Frame& frame = frames[i];
        f->state().Field = frame.field;
        f->state().Selected = frame.selected;
        f->state().SelCol = frame.selCol;
        f->state().SelRow = frame.selRow;
        const QImage shown = f->ui().DrawGridGameField->grab().toImage().convertToFormat(QImage::Format_RGB32);
        bool onPath = false, wholeRow = true;
        for (int col = 0; col < 9; ++col) {
            for (int row = 0; row < 9; ++row) {
                std::int32_t code = frame.field[col][row];
                onPath = onPath || code < 0;
                if (frame.selected && frame.selCol == col && frame.selRow == row)
                    code += 10;
                const QImage expected = CodePictureOf(code, art::Marks::On);
                QVERIFY2(!expected.isNull(),
                         qPrintable(QStringLiteral("frame %1: no picture for code %2").arg(i).arg(code)));
                QVERIFY2(shown.copy(f->ui().DrawGridGameField->cellRect(col, row)) == expected,
                         qPrintable(QStringLiteral("frame %1, cell %2,%3, code %4").arg(i).arg(col).arg(row).arg(code)));
            }
        }
        for (int col = 0; col < 5; ++col)
            wholeRow = wholeRow && frame.field[col][8] == 3;
        moving += onPath ? 1 : 0;
        blinking += wholeRow ? 1 : 0;
    }
    // A path of several steps, and the line shown at least three times while it blinks.
    QVERIFY2(moving >= 3, qPrintable(QString::number(moving)));
    QVERIFY2(blinking >= 3, qPrintable(QString::number(blinking)));
}

QTEST_MAIN(TestBoardMarks)
#include "tst_BoardMarks.moc"
