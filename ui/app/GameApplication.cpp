// The desktop entry's id, the game's style and the language, set before the first window.
#include "GameApplication.h"

#include "GameLanguage.h"
#include "GameStyle.h"
#include "SettingsFile.h"

#include <QApplication>

namespace gemrow {

void SetUpApplication(QApplication& application)
{
    Q_UNUSED(application);
    // Wayland docks and menus find the window's icon and name by the desktop entry's id.
    QGuiApplication::setDesktopFileName(ApplicationId());
    QApplication::setStyle(new GameStyle);
}

void SpeakChosenLanguage(const PlayerFile& settings)
{
    // The Setup dialog reads the whole file again as it is made; only the language is wanted before that.
    PlayerSettings stored;
    ReadSettings(settings.path, stored);
    UseStoredLanguage(stored.LanguageChoice.View());
}

} // namespace gemrow
