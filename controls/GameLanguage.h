// Which language the game speaks, and the catalogues that make every window speak it.
#pragma once

#include "Language.h"

#include <QStringList>

#include <string_view>

namespace gemrow {

// The language a desktop's list of languages (QLocale::uiLanguages(), the most wanted first) gets: the first of
// the list that the game speaks; where it speaks none of them, Russian for a list of only C or POSIX, or an empty
// one, and English for any other.
Language DesktopLanguage(const QStringList& uiLanguages);

// The stored choice (the settings' "ru" or "en"), or the desktop's language where it names none.
Language ChosenLanguage(std::string_view stored, const QStringList& uiLanguages);

// The desktop's list of languages, read from the environment once by Qt; a test pins its own instead, so that
// it gives the same result on any desktop.
QStringList DesktopLanguages();
void PinDesktopLanguages(const QStringList& uiLanguages);

// Puts the game's catalogue and Qt's own for the language in the place of those of the language before. Every
// window hears QEvent::LanguageChange and sets its texts anew; the game in play is not touched.
void UseLanguage(Language language);
// The stored choice applied: the language it gives, where that is not the one in use already.
void UseStoredLanguage(std::string_view stored);

// The language in use: Russian until a catalogue was put in place.
Language LanguageInUse();

} // namespace gemrow
