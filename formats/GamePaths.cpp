// The paths of a build or portable copy and of an installed one, and the XDG rules behind the latter.
#include "GamePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// GEMROW_APP_ID, GEMROW_DATA_FROM_BIN, GEMROW_LIB_FROM_BIN and GEMROW_SOUND_PLUGIN come from the build, which
// installs by the same values.

namespace gemrow {

namespace {

// The folders of the program's own read-only files, and the stem of their names.
struct Layout {
    bool installed;
    QString data; // the help
    QString lib;  // loadable modules the game ships: a plug-in's path is QDir(lib).filePath(its name)
    QString stem; // "gemrow"; a portable copy's files are named after its executable, as they always were
};

Layout FindLayout(const QString& executable)
{
    const QFileInfo program(executable);
    const QString bin = program.absolutePath();
    const QString data = QDir::cleanPath(bin + QLatin1Char('/') + QStringLiteral(GEMROW_DATA_FROM_BIN));
    if (QFileInfo(data).isDir()) {
        const QString lib = QDir::cleanPath(bin + QLatin1Char('/') + QStringLiteral(GEMROW_LIB_FROM_BIN));
        return {true, data, lib, QStringLiteral("gemrow")};
    }
    return {false, bin, bin, program.completeBaseName()};
}

// The XDG base directory rules: a variable counts only when it holds an absolute path. A relative or empty one
// is ignored, and so is a relative HOME, which would put the files wherever the program happened to start.
QString Absolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/')) ? QDir::cleanPath(path) : QString();
}

QString BaseFolder(const QString& variable, const QString& home, QLatin1StringView underHome)
{
    if (const QString set = Absolute(variable); !set.isEmpty())
        return set;
    if (home.isEmpty())
        return {};
    return QDir::cleanPath(home + QLatin1Char('/') + underHome);
}

// One value of xdg-user-dirs' file: "$HOME/Документы" or "/absolute", quoted, with backslash escapes.
QString UserDirValue(const QString& raw, const QString& home)
{
    QString value;
    const QString quoted = raw.trimmed();
    const bool inQuotes = quoted.size() >= 2 && quoted.startsWith(QLatin1Char('"')) && quoted.endsWith(QLatin1Char('"'));
    const QString text = inQuotes ? quoted.mid(1, quoted.size() - 2) : quoted;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size())
            ++i;
        value += text[i];
    }
    const QString homeVariable = QStringLiteral("$HOME");
    if (value == homeVariable || value.startsWith(homeVariable + QLatin1Char('/')))
        return home.isEmpty() ? QString() : QDir::cleanPath(home + value.mid(homeVariable.size()));
    return Absolute(value);
}

// The player's documents folder as xdg-user-dirs names it (a Russian desktop calls it "Документы"), else
// ~/Documents. Whether it exists is the caller's question.
QString DocumentsFolder(const QString& configHome, const QString& home)
{
    const QString listPath = configHome.isEmpty() ? QString() : configHome + QStringLiteral("/user-dirs.dirs");
    // Only a regular file is read: a pipe could block the start for ever.
    if (!listPath.isEmpty() && QFileInfo(listPath).isFile()) {
        QFile list(listPath);
        if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QLatin1StringView key("XDG_DOCUMENTS_DIR=");
            // The file is a dozen short lines; a huge one is not xdg-user-dirs' and is read no further.
            for (const QByteArray& line : list.read(64 * 1024).split('\n')) {
                const QString text = QString::fromUtf8(line).trimmed();
                if (text.startsWith(key)) {
                    const QString folder = UserDirValue(text.mid(key.size()), home);
                    if (!folder.isEmpty())
                        return folder;
                }
            }
        }
    }
    return home.isEmpty() ? QString() : home + QStringLiteral("/Documents");
}

} // namespace

QString ApplicationId()
{
    return QStringLiteral(GEMROW_APP_ID);
}

PathEnvironment PathEnvironment::OfThisProcess()
{
    return {qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"),
            qEnvironmentVariable("XDG_DATA_HOME")};
}

GamePaths DecideGamePaths(const QString& executable, const PathEnvironment& environment)
{
    const Layout layout = FindLayout(executable);
    GamePaths paths;
    paths.installed = layout.installed;
    paths.help = QDir(layout.data).filePath(layout.stem + QStringLiteral(".html"));
    paths.soundPlugin = QDir(layout.lib).filePath(QStringLiteral(GEMROW_SOUND_PLUGIN));
    if (!layout.installed) {
        const QDir beside(layout.data);
        paths.settings = PlayerFile(beside.filePath(layout.stem + QStringLiteral(".ini")));
        paths.hallOfFame = PlayerFile(beside.filePath(layout.stem + QStringLiteral(".hof")));
        paths.history = PlayerFile(beside.filePath(layout.stem + QStringLiteral(".history")));
        paths.dialogFolder = layout.data;
        return paths;
    }

    const QString home = Absolute(environment.home);
    const QString config = BaseFolder(environment.configHome, home, QLatin1StringView(".config"));
    const QString data = BaseFolder(environment.dataHome, home, QLatin1StringView(".local/share"));
    // With neither a home nor an XDG folder the path stays empty: nothing is read, and each write fails with
    // its message rather than land in whatever folder the program was started from.
    if (!config.isEmpty())
        paths.settings = PlayerFile(config + QStringLiteral("/gemrow/gemrow.ini"), MissingFolders::Make);
    if (!data.isEmpty()) {
        paths.hallOfFame = PlayerFile(data + QStringLiteral("/gemrow/gemrow.hof"), MissingFolders::Make);
        paths.history = PlayerFile(data + QStringLiteral("/gemrow/gemrow.history"), MissingFolders::Make);
    }

    // The dialogs only look: neither folder is ever made for them.
    const QString documents = DocumentsFolder(config, home);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        paths.dialogFolder = documents;
    else if (!home.isEmpty() && QFileInfo(home).isDir())
        paths.dialogFolder = home;
    return paths;
}

QString HelpFileIn(const QString& help, Language language)
{
    if (language == Language::Russian)
        return help;
    const QFileInfo file(help);
    const std::string_view code = LanguageCode(language);
    const QString name = file.completeBaseName() + QLatin1Char('_')
                         + QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()))
                         + (file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix());
    return help.left(help.size() - file.fileName().size()) + name;
}

GamePaths ThisProgramPaths()
{
    return DecideGamePaths(QCoreApplication::applicationFilePath(), PathEnvironment::OfThisProcess());
}

} // namespace gemrow
