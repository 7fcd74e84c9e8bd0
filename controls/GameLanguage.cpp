// The desktop's language, the stored choice, and the translators that carry them.
#include "GameLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace gemrow {

namespace {

Language g_inUse = Language::Russian;
std::optional<QStringList> g_pinnedDesktop;
// Owned by the application; replaced whole when the language changes.
QTranslator* g_gameTexts = nullptr;
QTranslator* g_qtTexts = nullptr;

void Remove(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

QTranslator* Install(QTranslator* translator, bool loaded)
{
    if (!loaded) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

Language DesktopLanguage(const QStringList& uiLanguages)
{
    bool onlyC = true;
    for (const QString& entry : uiLanguages) {
        // "ru-RU", "ru_RU.UTF-8" and "ru" alike; the C and POSIX locales name the C language.
        const QLocale::Language language = QLocale(entry).language();
        for (const LanguageRow& row : kLanguages) {
            if (language == QLocale(QString::fromLatin1(row.code.data(), static_cast<qsizetype>(row.code.size()))).language())
                return row.language;
        }
        if (language != QLocale::C && entry != QLatin1String("POSIX"))
            onlyC = false;
    }
    return onlyC ? Language::Russian : Language::English;
}

Language ChosenLanguage(std::string_view stored, const QStringList& uiLanguages)
{
    return StoredLanguage(stored).value_or(DesktopLanguage(uiLanguages));
}

QStringList DesktopLanguages()
{
    return g_pinnedDesktop ? *g_pinnedDesktop : QLocale::system().uiLanguages();
}

void PinDesktopLanguages(const QStringList& uiLanguages)
{
    g_pinnedDesktop = uiLanguages;
}

void UseLanguage(Language language)
{
    Remove(g_qtTexts);
    Remove(g_gameTexts);
    g_inUse = language;
    // The game's texts are written in Russian: its Russian catalogue holds only their plural forms.
    auto* game = new QTranslator(QCoreApplication::instance());
    const std::string_view code = LanguageCode(language);
    const QString catalogue = QStringLiteral(":/i18n/gemrow_%1.qm")
                                  .arg(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    g_gameTexts = Install(game, game->load(catalogue));
    // Qt's own texts (standard buttons, the file dialogs) are English unless a catalogue says otherwise.
    if (language == Language::Russian) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        g_qtTexts = Install(qt, qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
}

void UseStoredLanguage(std::string_view stored)
{
    const Language language = ChosenLanguage(stored, DesktopLanguages());
    if (language != g_inUse || !g_gameTexts)
        UseLanguage(language);
}

Language LanguageInUse()
{
    return g_inUse;
}

} // namespace gemrow
