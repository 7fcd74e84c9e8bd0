// The host services of the window tests: a clock that stands still until the test moves it, scripted chance, no
// waits, recorded messages, links, help topics and sound cues, file names chosen by the test, and paths of the
// test's own that lead nowhere.
#pragma once

#include "FakeServices.h"
#include "HostServices.h"
#include "RandomScript.h"
#include "RecordingServices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <deque>
#include <functional>
#include <random>
#include <utility>

namespace gemrow::test {

class FakeSystem final : public SystemServices {
public:
    // Animations and blinks run through without sleeping.
    void Sleep(int) override {}
    double CurrentTime() override { return now; }
    // The script's values first, in order; then the seeded generator. A scripted value that is not below the
    // bound asked for is the test's own mistake: it stops the test program there and then, as the recording
    // services stop theirs, before the game could use it as an index.
    int RandomBelow(int bound) override
    {
        const auto mistake = [](const std::string& what) { qFatal("%s", what.c_str()); };
        if (const auto value = TakeScripted(script, bound, mistake))
            return *value;
        return std::uniform_int_distribution<int>(0, bound - 1)(generator);
    }

    LocalTime LocalNow() override { return wallClock; }

    double now = 1.0; // days
    LocalTime wallClock{2026, 12, 17, 21, 5, 9, 180};
    std::deque<int> script;
    std::mt19937 generator{20260514};
};

class ScriptedFiles final : public FileChooser {
public:
    // Each request is noted with the folder its dialog would start in; choose answers it, and with none set the
    // player cancels.
    QString ChooseFile(QWidget&, SavedGameDialog kind, const QString& startFolder) override
    {
        asked.push_back(kind);
        startFolders << startFolder;
        return choose ? choose(kind) : QString();
    }

    std::function<QString(SavedGameDialog kind)> choose;
    std::vector<SavedGameDialog> asked;
    QStringList startFolders;
};

class RecordedHelp final : public HelpViewer {
public:
    void ShowTopic(QWidget&, const QString& file, const QString& anchor) override { topics.append({file, anchor}); }

    QList<std::pair<QString, QString>> topics; // file and anchor
};

// As the game's own cues do, it skips every cue until a module has been loaded.
class RecordedSounds final : public SoundCuePlayer {
public:
    void Load(const QString& module) override { modules << module; }
    void Play(SoundCue cue) override
    {
        if (!modules.isEmpty())
            played << QString::fromLatin1(CueName(cue));
    }

    QStringList modules; // each load asked for, in order
    QStringList played;  // the cues heard, by CueName
};

struct FakeHost {
    HostServices Services() { return Services(sounds); }
    // With other sound cues in place of the recorded ones: the game's own, for a test that hears the module load.
    HostServices Services(SoundCuePlayer& cues) { return {system, messages, files, links, help, cues, paths}; }

    FakeSystem system;
    RecordedMessages messages;
    ScriptedFiles files;
    RecordedLinks links;
    RecordedHelp help;
    RecordedSounds sounds;
    // Each game a test ends is kept in a history of its own, gone with the test.
    QTemporaryDir historyFolder;
    WindowPaths paths{.help = QStringLiteral("/nowhere/help/gemrow.html"),
                      .soundPlugin = QStringLiteral("/nowhere/lib/gemrow-sound.so"),
                      .dialogFolder = QStringLiteral("/nowhere/documents"),
                      .history = PlayerFile(historyFolder.filePath(QStringLiteral("gemrow.history")))};
};

} // namespace gemrow::test
