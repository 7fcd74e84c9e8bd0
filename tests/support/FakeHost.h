// The host services of the window tests: a clock that stands still until the test moves it, scripted chance, no
// waits, recorded messages, links and help topics, and file names chosen by the test.
#pragma once

#include "FakeServices.h"
#include "HostServices.h"

#include <QList>
#include <QString>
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
        if (!script.empty()) {
            const int value = script.front();
            script.pop_front();
            if (value < 0 || value >= bound)
                qFatal("scripted random value %d is not below %d", value, bound);
            return value;
        }
        return std::uniform_int_distribution<int>(0, bound - 1)(generator);
    }

    double now = 1.0; // days
    std::deque<int> script;
    std::mt19937 generator{20260514};
};

class ScriptedFiles final : public FileChooser {
public:
    // Each request is noted; choose answers it, and with none set the player cancels.
    QString ChooseFile(QWidget&, SavedGameDialog kind) override
    {
        asked.push_back(kind);
        return choose ? choose(kind) : QString();
    }

    std::function<QString(SavedGameDialog kind)> choose;
    std::vector<SavedGameDialog> asked;
};

class RecordedHelp final : public HelpViewer {
public:
    void ShowTopic(QWidget&, const QString& file, const QString& anchor) override { topics.append({file, anchor}); }

    QList<std::pair<QString, QString>> topics; // file and anchor
};

struct FakeHost {
    HostServices Services() { return {system, messages, files, links, help}; }

    FakeSystem system;
    RecordedMessages messages;
    ScriptedFiles files;
    RecordedLinks links;
    RecordedHelp help;
};

} // namespace gemrow::test
