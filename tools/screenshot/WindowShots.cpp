// Each dialog opened as the game opens it, caught once it shows, saved and closed again.
#include "WindowShots.h"

#include "DesktopMessageBoxes.h"
#include "Forms.h"
#include "GameLanguage.h"
#include "GamePaths.h"
#include "HallMessages.h"
#include "HelpWindow.h"
#include "MainWindowParts.h"
#include "ShownNames.h"
#include "TFormAbout.h"
#include "TFormMain.h"
#include "TFormPass.h"
#include "TFormSetup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace gemrow {

namespace {

class Shots {
public:
    explicit Shots(const QString& folder) : m_folder(folder) {}

    bool Save(QWidget& widget, const QString& name)
    {
        const bool saved = widget.grab().save(m_folder.filePath(name + QStringLiteral(".png")));
        m_allSaved = m_allSaved && saved;
        return saved;
    }

    // Runs open, which shows modal windows one after another (a dialog may open the next as it closes); each is
    // given to prepare, saved under its object name (or the name given) and closed as Esc would close it. Ten
    // seconds at most: then whatever modal window is still open is hidden, which ends its loop, so no window can
    // hold the run.
    void Modal(const std::function<void()>& open, const std::function<void(QWidget&)>& prepare = {},
               const QString& name = {})
    {
        QPointer<QWidget> last;
        const QDeadlineTimer deadline(10000);
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (deadline.hasExpired()) {
                m_allSaved = false;
                if (modal)
                    modal->hide();
                return;
            }
            if (!modal || modal == last || !modal->isVisible())
                return;
            last = modal;
            if (prepare)
                prepare(*modal);
            Save(*modal, name.isEmpty() ? modal->objectName() : name);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
        });
        look.start(1);
        open();
        look.stop();
    }

    // What the screen shows where the main window stands, a dialog over it: on a display server that lets a
    // program read the screen (X11), none elsewhere.
    void SaveScreen(QWidget& shown, const QRect& area, const QString& name)
    {
        // The window on screen and painted there, within a second.
        const QDeadlineTimer deadline(1000);
        while (!deadline.hasExpired() && !(shown.windowHandle() && shown.windowHandle()->isExposed()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        const QPixmap screen = shown.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        if (!screen.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
            m_allSaved = screen.save(m_folder.filePath(name + QStringLiteral(".png"))) && m_allSaved;
    }

    bool AllSaved() const { return m_allSaved; }

private:
    QDir m_folder;
    bool m_allSaved = true;
};

} // namespace

bool SaveWindowShots(const QString& folder, const QString& helpFile)
{
    QDir().mkpath(folder);
    Shots shots(folder);
    TFormMain& window = *FormMain;
    shots.Save(window, QStringLiteral("FormMain"));

    // The menu opened under its title, as a click on the bar opens it.
    const test::MainWindowParts ui = test::FindMainWindowParts(window);
    QMenu* menu = ui.MenuGame;
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    shots.Save(*menu, QStringLiteral("MenuGame"));
    menu->hide();

    shots.Modal([] { FormSetup->exec(); });
    shots.Modal([] { FormAbout->exec(); },
                [&](QWidget& about) { shots.SaveScreen(about, window.frameGeometry(), QStringLiteral("Desktop")); });
    shots.Modal([] { FormPass->Ask(ShownPlayerName(kDefaultPlayerName)); },
                [](QWidget& dialog) {
                    if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("EditPass")))
                        edit->setText(QStringLiteral("тайна"));
                });
    DesktopMessageBoxes boxes;
    shots.Modal([&] { boxes.ShowError(HallWriteFailedMessage()); }, {},
                QStringLiteral("MessageBox"));

    HelpWindow help;
    const QString shownHelp = HelpFileIn(helpFile, LanguageInUse());
    help.ShowTopic(shownHelp, QStringLiteral("Content"));
    shots.Save(help, QStringLiteral("HelpContent"));
    help.ShowTopic(shownHelp, QStringLiteral("Score"));
    shots.Save(help, QStringLiteral("HelpScore"));
    help.close();

    shots.Modal([&] { ui.MenuStats->trigger(); });

    // The result, then the hall of fame it opens as it closes: the game ended from the menu.
    shots.Modal([&] { ui.MenuEnd->trigger(); });
    return shots.AllSaved();
}

} // namespace gemrow
