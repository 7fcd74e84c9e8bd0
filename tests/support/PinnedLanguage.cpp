// Every Qt test speaks the game's own Russian wherever it runs, whatever the desktop's language; a test that wants
// another language chooses it itself.
#include "GameLanguage.h"

#include <QCoreApplication>

namespace {

void PinRussian()
{
    gemrow::PinDesktopLanguages({QStringLiteral("ru")});
    gemrow::UseLanguage(gemrow::Language::Russian);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PinRussian)
