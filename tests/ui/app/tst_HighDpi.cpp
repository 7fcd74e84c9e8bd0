// The windows on a screen whose device pixel ratio is not 1 (run with QT_SCALE_FACTOR 2 and 1.5): every picture
// drawn for that ratio, one device pixel for one, with the colours' marks or without; the captions in a scalable
// face as tall as the bitmap face at ratio 1 and with its letter spacing; and every text of every window whole
// inside its control.
#include "MainWindowFixture.h"

#include "Forms.h"
#include "GameDialog.h"
#include "TFormAbout.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormTop10.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

using gemrow::CellPos;
using gemrow::DrawGrid;
using gemrow::GameDialog;
using gemrow::test::MainWindowFixture;
using gemrow::test::ToImage;

namespace {

// Where text leaves ink on a white ground: its height and the mean width of the gaps between its letters.
struct Ink {
    int height = 0;
    double meanGap = 0.0;
};

Ink Measure(const QImage& picture)
{
    int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
    std::vector<bool> inked(static_cast<std::size_t>(picture.width()));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
                inked[static_cast<std::size_t>(x)] = true;
            }
    Ink ink;
    ink.height = bottom - top + 1;
    int gaps = 0, gapWidth = 0, run = 0;
    for (int x = left; x <= right; ++x) {
        if (!inked[static_cast<std::size_t>(x)]) {
            ++run;
        } else {
            if (run > 0) {
                ++gaps;
                gapWidth += run;
            }
            run = 0;
        }
    }
    ink.meanGap = gaps ? double(gapWidth) / gaps : 0.0;
    return ink;
}

// A caption label's text as it shows, black on white, in device pixels.
QImage CaptionInk(QLabel* label)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Window, Qt::white);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    return label->grab().toImage();
}

const QString kBitmapFaceFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

// On a scaled screen the game never registers the bitmap face, so the test does, once; true when the face is
// there by its name. Without it the comparison below would measure some other face.
bool BitmapFaceRegistered()
{
    static const int id = QFontDatabase::addApplicationFont(kBitmapFaceFile);
    return id != -1 && QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("MS Sans Serif"));
}

// The same text as the windows show it at ratio 1: the bitmap face at 11 pixels, each glyph drawn twice a pixel
// apart for its bold.
QImage BitmapFaceInk(const QString& text)
{
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPixelSize(11);
    QImage picture(200, 20, QImage::Format_RGB32);
    picture.setDevicePixelRatio(1.0);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(face);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(face);
    int x = 2;
    for (const QChar glyph : text) {
        painter.drawText(QPoint(x, metrics.ascent()), glyph);
        painter.drawText(QPoint(x + 1, metrics.ascent()), glyph);
        x += metrics.horizontalAdvance(glyph) + 1;
    }
    return picture;
}

// The width a control needs for its text, by its kind; a check box or radio button draws its text beside its
// indicator, in the room its style leaves there.
int NeededWidth(QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return metrics.horizontalAdvance(group->title()) + 16;
    const bool check = qobject_cast<QCheckBox*>(control) != nullptr;
    if (check || qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(control);
        option.text = static_cast<QAbstractButton*>(control)->text();
        const QRect room = control->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, control);
        return control->width() - room.width() + metrics.horizontalAdvance(option.text);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return metrics.horizontalAdvance(button->text()) + 8;
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text().isEmpty() ? 0 : label->sizeHint().width();
    return 0;
}

} // namespace

class TestHighDpi : public gemrow::test::MainWindowTestCase {
    Q_OBJECT
private slots:
    void boardAndStripShowPicturesDrawnForTheRatio();
    void captionsAreTallAndEvenlySpaced();
    void everyTextFitsItsControl();

private:
    double Ratio() const { return f->window->devicePixelRatio(); }
};

void TestHighDpi::boardAndStripShowPicturesDrawnForTheRatio()
{
    const double ratio = Ratio();
    QVERIFY2(ratio != 1.0, "run with QT_SCALE_FACTOR other than 1");
    // Every kind of cell: balls of each colour, a selected ball, landing markers, a path and empty tiles.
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
    f->state().Field[4][4] = -3;
    f->state().Selected = true;
    f->state().SelCol = 6;
    f->state().SelRow = 0;

    // Without the colours' marks, then with them.
    for (const art::Marks marks : {art::Marks::Off, art::Marks::On}) {
        f->state().ShowMarks = marks == art::Marks::On;
        f->window->RepaintGameField();

        DrawGrid* board = f->ui().DrawGridGameField;
        const QImage shown = board->grab().toImage();
        QCOMPARE(shown.size(), (QSizeF(board->size()) * ratio).toSize());
        const struct {
            int col, row;
            art::PictureKind kind;
            int colour;
        } kCells[] = {
            {0, 0, art::PictureKind::Ball, 0}, {3, 0, art::PictureKind::Ball, 3}, {5, 0, art::PictureKind::Ball, 5},
            {6, 0, art::PictureKind::Curr, 6}, {0, 2, art::PictureKind::Dest, 0}, {8, 8, art::PictureKind::Dest, 2},
            {4, 4, art::PictureKind::Path, 0}, {8, 0, art::PictureKind::Cell, 0}, {1, 1, art::PictureKind::Cell, 0},
        };
        for (const auto& cell : kCells) {
            const QImage expected = ToImage(art::DrawPicture(cell.kind, cell.colour, ratio, marks));
            QCOMPARE(MainWindowFixture::DeviceCell(shown, board, cell.col, cell.row, ratio), expected);
        }

        // The strip's squares start on half pixels at 1.5.
        DrawGrid* strip = f->ui().DrawGridNextBalls;
        const QImage stripShown = strip->grab().toImage();
        for (int col = 0; col < 3; ++col) {
            const QImage expected = ToImage(art::DrawPicture(art::PictureKind::NextBall, col, ratio, marks));
            QCOMPARE(MainWindowFixture::DeviceCell(stripShown, strip, col, 0, ratio), expected);
        }
    }
}

void TestHighDpi::captionsAreTallAndEvenlySpaced()
{
    QVERIFY2(BitmapFaceRegistered(), qPrintable("the face MS Sans Serif did not register from " + kBitmapFaceFile));
    const double ratio = Ratio();
    for (QLabel* caption : {f->ui().LabelGameScoreTitle, f->ui().LabelNextBalls, f->ui().LabelBestScoreTitle}) {
        const Ink atOne = Measure(BitmapFaceInk(caption->text()));
        const Ink here = Measure(CaptionInk(caption));
        QVERIFY2(here.height >= 0.9 * ratio * atOne.height,
                 qPrintable(QStringLiteral("%1: %2 device pixels tall, %3 at ratio 1")
                                .arg(caption->text()).arg(here.height).arg(atOne.height)));
        // Measured in the window's own pixels, the letters stand as far apart as at ratio 1.
        QVERIFY2(std::abs(here.meanGap / ratio - atOne.meanGap) <= 0.75,
                 qPrintable(QStringLiteral("%1: gaps of %2 pixels, %3 at ratio 1")
                                .arg(caption->text()).arg(here.meanGap / ratio).arg(atOne.meanGap)));
        QVERIFY(caption->font().bold());
    }
}

void TestHighDpi::everyTextFitsItsControl()
{
    // The captions keep the boxes they were laid out in, and the board keeps its place below them.
    const struct {
        QLabel* caption;
        int width;
    } kCaptions[] = {{f->ui().LabelGameScoreTitle, 59}, {f->ui().LabelNextBalls, 97}, {f->ui().LabelBestScoreTitle, 48}};
    for (const auto& c : kCaptions) {
        QVERIFY2(c.caption->width() <= c.width, qPrintable(c.caption->text()));
        QVERIFY(c.caption->geometry().bottom() < f->ui().LabelGameScore->geometry().bottom());
    }
    QCOMPARE(f->window->centralWidget()->size(), QSize(372, 417));

    const QList<QWidget*> windows = {f->window, FormPass, FormAbout, FormSetup, FormTop10, FormResult};
    const QList<QSize> sizes = {QSize(372, 417 + f->window->menuBar()->height()), QSize(179, 113), QSize(237, 250),
                                QSize(305, 348), QSize(301, 329), QSize(202, 126)};
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QWidget* window = windows[i];
        if (auto* dialog = qobject_cast<GameDialog*>(window))
            dialog->EnsureControls();
        QCOMPARE(window->size(), sizes[i]);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window) || control->objectName().isEmpty())
                continue;
            const int needed = NeededWidth(control);
            QVERIFY2(needed <= control->width(),
                     qPrintable(QStringLiteral("%1 in %2 needs %3 pixels, has %4")
                                    .arg(control->objectName(), window->objectName())
                                    .arg(needed)
                                    .arg(control->width())));
            // A label shows its whole height: its text's ink ends inside it.
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
                const QFontMetrics metrics(label->font());
                const int inkBottom = metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom();
                QVERIFY2(inkBottom <= label->height() || (label->alignment() & Qt::AlignVCenter),
                         qPrintable(QStringLiteral("%1 in %2: ink to %3, height %4")
                                        .arg(label->objectName(), window->objectName())
                                        .arg(inkBottom)
                                        .arg(label->height())));
            }
        }
    }
}

QTEST_MAIN(TestHighDpi)
#include "tst_HighDpi.moc"
