// A bare Qt window showing what the game's main window shows at start-up, and nothing of the game: the floor
// tools/measure-startup.sh holds the game's start-up time and memory against. Built twice from this file: with
// one sound effect (gemrow-bare-window) and, with GEMROW_BARE_SILENT, without Qt Multimedia at all
// (gemrow-bare-window-silent).
#include "ClientArea.h"
#include "DoubleStrike.h"
#include "PaletteBitmap.h"
#include "WindowSystem.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#ifndef GEMROW_BARE_SILENT
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#endif

namespace {

// The game's pictures decoded the way the game decodes them: its own palette bitmap reader, no Qt image
// plug-in. Only the two pictures a board without a game shows.
QPixmap Picture(const char* name)
{
    QFile file(QStringLiteral(":/bitmaps/") + QLatin1String(name) + QStringLiteral(".bmp"));
    const gemrow::DecodedPicture picture =
        gemrow::DecodeBitmap(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (picture.pixels.isEmpty())
        return {};
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels.constData()), picture.width,
                                     picture.height, QImage::Format_RGB32)
                                  .copy());
}

QFont PixelFont(const char* family, int pixels, bool bold, QFont::StyleHint hint)
{
    QFont font{QString::fromLatin1(family)};
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Wine's "MS Sans Serif" has no bold design; the game strikes each glyph twice, a pixel apart, and so does this.
class BoldCaption : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        gemrow::DrawDoubleStruck(painter, font(), palette().color(QPalette::WindowText), text());
    }
};

QLabel* Label(QLabel* label, const QFont& font, const QRect& box)
{
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(colours);
    label->setGeometry(box);
    return label;
}

// A grid of equal pictures in the game's fixed two-pixel sunken frame, with grid lines of lineWidth between cells.
class PictureGrid : public QWidget {
public:
    PictureGrid(QWidget* parent, int columns, int rows, int cell, int lineWidth, QPixmap picture)
        : QWidget(parent), m_columns(columns), m_rows(rows), m_cell(cell), m_lineWidth(lineWidth),
          m_picture(std::move(picture))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(4 + columns * cell + (columns - 1) * lineWidth, 4 + rows * cell + (rows - 1) * lineWidth);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = rect();
        // Each ring dark at the top and left, light at the bottom and right, as the game's grids draw it.
        painter.fillRect(r, Qt::white);
        painter.fillRect(r.adjusted(0, 0, -1, -1), QColor(128, 128, 128));
        painter.fillRect(r.adjusted(1, 1, -1, -1), QColor(212, 208, 200));
        painter.fillRect(r.adjusted(1, 1, -2, -2), QColor(64, 64, 64));
        painter.fillRect(r.adjusted(2, 2, -2, -2), QColor(192, 192, 192)); // the grid lines' colour
        for (int col = 0; col < m_columns; ++col) {
            for (int row = 0; row < m_rows; ++row) {
                const QRect cell(2 + col * (m_cell + m_lineWidth), 2 + row * (m_cell + m_lineWidth), m_cell, m_cell);
                if (m_picture.isNull())
                    painter.fillRect(cell, QColor(192, 192, 255));
                else
                    painter.drawPixmap(cell, m_picture);
            }
        }
    }

private:
    int m_columns;
    int m_rows;
    int m_cell;
    int m_lineWidth;
    QPixmap m_picture;
};

#ifndef GEMROW_BARE_SILENT
// The effect lives on a thread of its own, as the game's cues do, so playing it never waits for the window.
class SoundThread {
public:
    ~SoundThread()
    {
        if (!m_thread.isRunning())
            return;
        m_thread.quit();
        m_thread.wait();
    }

    void Load()
    {
        m_owner = new QObject;
        m_owner->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_owner, &QObject::deleteLater);
        m_thread.start(QThread::HighPriority);
        QSoundEffect** effect = &m_effect;
        QObject* owner = m_owner;
        QMetaObject::invokeMethod(owner, [owner, effect] {
            if (QMediaDevices::audioOutputs().isEmpty())
                return;
            *effect = new QSoundEffect(owner);
            (*effect)->setSource(QUrl(QStringLiteral("qrc:/sounds/SELECT.wav")));
        }, Qt::QueuedConnection);
    }

    void Play()
    {
        if (!m_owner)
            return;
        QSoundEffect** effect = &m_effect;
        QMetaObject::invokeMethod(m_owner, [effect] {
            if (!*effect)
                return;
            (*effect)->stop();
            (*effect)->play();
        }, Qt::QueuedConnection);
    }

private:
    QThread m_thread;
    QObject* m_owner = nullptr; // lives on m_thread, which deletes it, and the effect with it, as it finishes
    QSoundEffect* m_effect = nullptr; // touched on m_thread only
};
#endif

class Window : public QMainWindow {
public:
    Window()
    {
#ifdef GEMROW_BARE_SILENT
        setWindowTitle(QStringLiteral("Gemrow bare window (silent)"));
#else
        setWindowTitle(QStringLiteral("Gemrow bare window"));
#endif
        // The game's own face for the window, so the menu bar shows it too.
        setFont(PixelFont("MS Sans Serif", 11, false, QFont::SansSerif));
        QMenu* game = menuBar()->addMenu(QStringLiteral("Игра"));
        game->addAction(QStringLiteral("Новая"))->setShortcut(Qt::Key_F2);
        game->addAction(QStringLiteral("Выход"), this, &QWidget::close);
        QMenu* help = menuBar()->addMenu(QStringLiteral("?"));
        help->addAction(QStringLiteral("Помощь"))->setShortcut(Qt::Key_F1);

        m_client = new QWidget(this);
        m_client->setFixedSize(gemrow::kClientArea);
        m_client->setAutoFillBackground(true);
        QPalette colours = m_client->palette();
        colours.setColor(QPalette::Window, QColor(240, 202, 166));
        m_client->setPalette(colours);
        m_client->installEventFilter(this);
        setCentralWidget(m_client);

        Label(new BoldCaption(QStringLiteral("Ваш счет:"), m_client), font(), {25, 4, 80, 14});
        Label(new QLabel(QStringLiteral("0"), m_client), PixelFont("Times New Roman", 24, true, QFont::Serif),
              {23, 18, 60, 26})
            ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        (new PictureGrid(m_client, 3, 1, 20, 1, Picture("Next")))->move(151, 19);
        (new PictureGrid(m_client, 9, 9, 40, 0, Picture("Cell")))->move(4, 49);

        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
        if (const QScreen* desktop = screen())
            move(desktop->availableGeometry().center() - rect().center());
    }

protected:
#ifndef GEMROW_BARE_SILENT
    // As in the game, the sound system starts after the first paint.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_client && event->type() == QEvent::Paint) {
            m_client->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { m_sound.Load(); });
        }
        return QMainWindow::eventFilter(watched, event);
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_sound.Play(); }
    void keyPressEvent(QKeyEvent*) override { m_sound.Play(); }
#endif

private:
    QWidget* m_client = nullptr;
#ifndef GEMROW_BARE_SILENT
    SoundThread m_sound;
#endif
};

} // namespace

int main(int argc, char** argv)
{
    // The same buffers as the game's, so that the two compare on Wayland too.
    gemrow::UseSharedMemoryBuffers();
    QApplication app(argc, argv);
    // The game registers Wine's metric twin of "MS Sans Serif" the same way; fontconfig does not know it.
    const QString face = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    if (QFileInfo::exists(face))
        QFontDatabase::addApplicationFont(face);
    Window window;
    window.show();
    return app.exec();
}
