// A double of the window and system services that records every call in order and never sleeps.
#pragma once

#include "GameState.h"
#include "NullServices.h"
#include "SystemServices.h"
#include "WindowServices.h"

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace gemrow::test {

// Each call is logged as one line: "RepaintGameField", "RepaintNextBalls", "UpdateScoreLabels",
// "Enable MenuBack" / "Disable MenuBack", "StartGameTimer", "StopGameTimer", "Sound Move",
// "ShowResultDialog", "Sleep 100". Time and random draws are not logged; they are counted.
class RecordingServices : public WindowServices, public SystemServices {
public:
    explicit RecordingServices(const GameState& state) : state(state) {}

    void RepaintGameField() override;
    void RepaintNextBalls() override;
    void UpdateScoreLabels() override;
    void SetMenuEnabled(MenuItem item, bool enabled) override;
    void StartGameTimer() override;
    void StopGameTimer() override;
    void PlaySoundCue(SoundCue cue) override;
    void ShowResultDialog() override;
    void Sleep(int milliseconds) override;
    double CurrentTime() override;
    int RandomBelow(int bound) override;

    // Random numbers come from the script first, then from the seeded generator if there is one;
    // with neither, a draw throws, so a test that scripts too few numbers fails instead of looping.
    void Script(std::initializer_list<int> values) { script.insert(script.end(), values); }
    void Seed(unsigned seed) { generator.emplace(seed); }

    void ClearLog() { log.clear(); boards.clear(); }
    // The log lines that start with prefix, in order.
    std::vector<std::string> Calls(const std::string& prefix) const;

    const GameState& state;
    std::vector<std::string> log;
    std::vector<Grid> boards;              // Field at each RepaintGameField
    std::deque<int> script;
    std::optional<std::mt19937> generator;
    int randomDraws = 0;
    double now = 0.5;
    bool menuEnabled[4] = {false, false, false, false}; // indexed by MenuItem
    bool timerRunning = false;
    std::function<void()> onResultDialog;  // runs inside ShowResultDialog, while EndGame waits
};

// Services that do nothing and draw from a seeded generator, counting the games that ended.
class QuietServices : public NullServices {
public:
    explicit QuietServices(unsigned seed) : NullServices(seed) {}
    void ShowResultDialog() override { ++resultDialogs; }

    int resultDialogs = 0;
};

const char* MenuItemName(MenuItem item);
// A cue as the tests name it: "Select", "Stop", "Move", "Delete", "Victory", "Fail".
const char* CueName(SoundCue cue);

} // namespace gemrow::test
