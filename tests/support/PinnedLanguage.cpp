// Every Qt test speaks the game's own Russian wherever it runs, whatever the desktop's language; a test that wants
// another language chooses it itself, or is run with GEMROW_TEST_LANGUAGE set to its code ("en").
#include "GameLanguage.h"

#include <QCoreApplication>

namespace {

void PinRussian()
{
    gemrow::PinDesktopLanguages({QStringLiteral("ru")});
    const QByteArray chosen = qgetenv("GEMROW_TEST_LANGUAGE");
    gemrow::UseLanguage(gemrow::StoredLanguage(std::string_view(chosen.constData(), static_cast<std::size_t>(chosen.size())))
                            .value_or(gemrow::Language::Russian));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PinRussian)
