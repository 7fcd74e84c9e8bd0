// Which language the game speaks: the desktop's list of languages, the stored choice over it, and the same
// choice made by a process from its own environment.
#include "GameLanguage.h"

#include <QProcess>
#include <QTest>

using gemrow::Language;

class TestGameLanguage : public QObject {
    Q_OBJECT
private slots:
    // What Qt reads of each environment (QLocale::uiLanguages()), and the language it gives.
    void desktopListGivesItsLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<int>("expected");
        const int ru = int(Language::Russian);
        const int en = int(Language::English);
        QTest::newRow("empty") << QStringList{} << ru;
        QTest::newRow("C") << QStringList{"C"} << ru;
        QTest::newRow("POSIX") << QStringList{"POSIX"} << ru;
        QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << ru;
        QTest::newRow("ru_RU.UTF-8") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << ru;
        QTest::newRow("en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << en;
        QTest::newRow("en_GB.UTF-8") << QStringList{"en-GB", "en-Latn-GB"} << en;
        QTest::newRow("de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << en;
        QTest::newRow("uk_UA.UTF-8") << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << en;
        QTest::newRow("LANGUAGE=de:en") << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << en;
        QTest::newRow("LANGUAGE=fr:ru") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "ru", "ru-Cyrl-RU", "ru-RU"} << ru;
        QTest::newRow("LANG=C, LANGUAGE=en") << QStringList{"en", "en-Latn-US", "en-US"} << en;
        QTest::newRow("C then German") << QStringList{"C", "de"} << en;
    }
    void desktopListGivesItsLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(int, expected);
        QCOMPARE(int(gemrow::DesktopLanguage(uiLanguages)), expected);
        // Setup's choice goes over the desktop's; an empty or unknown one leaves it.
        QCOMPARE(gemrow::ChosenLanguage("ru", uiLanguages), Language::Russian);
        QCOMPARE(gemrow::ChosenLanguage("en", uiLanguages), Language::English);
        for (const std::string_view other : {"", "de", "EN", "en_US"})
            QCOMPARE(int(gemrow::ChosenLanguage(other, uiLanguages)), expected);
    }

    // The whole way, as a process starts: Qt reads its environment once, so each is a program of its own.
    void processEnvironmentGivesItsLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << QStringList{} << "ru";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "ru";
        QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << "ru";
        QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "ru";
        QTest::newRow("LANG=ru_RU.UTF-8") << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
        QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << "en";
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("LANG=uk_UA.UTF-8") << QStringList{"LANG=uk_UA.UTF-8"} << "en";
        QTest::newRow("LANGUAGE=de:en") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << "en";
        QTest::newRow("LANGUAGE=fr:ru") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:ru"} << "ru";
        QTest::newRow("LANG=C, LANGUAGE=en") << QStringList{"LANG=C", "LANGUAGE=en"} << "en";
        QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=ru_RU.UTF-8", "LC_ALL=en_US.UTF-8"} << "en";
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"} << "ru";
    }
    void processEnvironmentGivesItsLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        QProcess program;
        program.setProgram(QStringLiteral(GEMROW_DESKTOP_LANGUAGE));
        program.setEnvironment(environment);
        program.start();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(program.readAllStandardOutput()).trimmed(), expected);
    }

    // The catalogues are in the game: each language, once put in place, speaks, and Russian speaks its own texts
    // with their plural forms.
    void eachLanguageSpeaks()
    {
        gemrow::UseLanguage(Language::English);
        QCOMPARE(gemrow::LanguageInUse(), Language::English);
        QCOMPARE(QCoreApplication::translate("TFormMain", "Игра"), QStringLiteral("Game"));
        gemrow::UseLanguage(Language::Russian);
        QCOMPARE(gemrow::LanguageInUse(), Language::Russian);
        QCOMPARE(QCoreApplication::translate("TFormMain", "Игра"), QStringLiteral("Игра"));
        QCOMPARE(QCoreApplication::translate("gemrow::TurnTexts", "Игра загружена. На поле %n шаров.", nullptr, 3),
                 QStringLiteral("Игра загружена. На поле 3 шара."));
        // Qt's own buttons speak the game's language.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        gemrow::UseLanguage(Language::English);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        gemrow::UseLanguage(Language::Russian);
    }
};

QTEST_MAIN(TestGameLanguage)
#include "tst_GameLanguage.moc"
