// Prints the language the game gives the desktop this program runs on: "ru" or "en", as the process's environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) says, read once by Qt as the game reads it.
#include "GameLanguage.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const std::string_view code = gemrow::LanguageCode(gemrow::DesktopLanguage(QLocale::system().uiLanguages()));
    std::printf("%.*s\n", static_cast<int>(code.size()), code.data());
    return 0;
}
