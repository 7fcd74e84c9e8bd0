// Program entry: creates the windows once, in order, and runs the message loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Gemrow"));
    window.show();
    return app.exec();
}
