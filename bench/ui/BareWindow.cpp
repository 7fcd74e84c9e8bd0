// A bare Qt window the size of the game's, with a 364 x 364 painted board and one sound effect loaded after
// the first paint: the floor against which the game's start-up time and memory are measured.
#include <QApplication>
#include <QPainter>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

class Board : public QWidget {
public:
    explicit Board(QWidget* parent) : QWidget(parent) { setGeometry(4, 49, 364, 364); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        for (int col = 0; col < 9; ++col) {
            for (int row = 0; row < 9; ++row) {
                const QRect cell(2 + 40 * col, 2 + 40 * row, 40, 40);
                painter.fillRect(cell, Qt::white);
                painter.fillRect(cell.adjusted(2, 2, 0, 0), QColor(128, 128, 128));
                painter.fillRect(cell.adjusted(2, 2, -2, -2), QColor(192, 192, 255));
            }
        }
    }
};

class Window : public QWidget {
public:
    Window()
    {
        setWindowTitle(QStringLiteral("Gemrow bare window"));
        setFixedSize(372, 417);
        QPalette colors = palette();
        colors.setColor(QPalette::Window, QColor(240, 202, 166));
        setPalette(colors);
        new Board(this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (m_sound)
            return;
        m_sound = new QSoundEffect(this);
        QTimer::singleShot(0, this, [this] { m_sound->setSource(QUrl(QStringLiteral("qrc:/SELECT.wav"))); });
    }

private:
    QSoundEffect* m_sound = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.show();
    return app.exec();
}
