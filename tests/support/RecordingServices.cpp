// The recording double: every call logged by name, random draws scripted or seeded.
#include "RecordingServices.h"

#include "RandomScript.h"

#include <stdexcept>

namespace gemrow::test {

// Turns window and system calls into text lines in log, so a test can compare what happened and in
// which order. The menu and timer calls also keep flags with the latest state, and each field
// repaint keeps a board. Random draws leave no line, only a count. Calls reads the lines back by
// prefix.
const char* MenuItemName(MenuItem item)
{
    switch (item) {
    case MenuItem::MenuBack: return "MenuBack";
    case MenuItem::MenuPause: return "MenuPause";
    case MenuItem::MenuSave: return "MenuSave";
    case MenuItem::MenuEnd: return "MenuEnd";
    }
    return "?";
}

const char* CueName(SoundCue cue)
{
    switch (cue) {
    case SoundCue::Select: return "Select";
    case SoundCue::Stop: return "Stop";
    case SoundCue::Move: return "Move";
    case SoundCue::Delete: return "Delete";
    case SoundCue::Victory: return "Victory";
    case SoundCue::Fail: return "Fail";
    }
    return "?";
}

void RecordingServices::RepaintGameField()
{
    log.push_back("RepaintGameField");
    // A copy, because state refers to the live game and later moves change Field; ClearLog empties
    // log and boards together so the two stay in step.
    boards.push_back(state.Field);
}

void RecordingServices::RepaintNextBalls() { log.push_back("RepaintNextBalls"); }
void RecordingServices::UpdateScoreLabels() { log.push_back("UpdateScoreLabels"); }

void RecordingServices::SetMenuEnabled(MenuItem item, bool enabled)
{
    menuEnabled[static_cast<int>(item)] = enabled;
    log.push_back(std::string(enabled ? "Enable " : "Disable ") + MenuItemName(item));
}

void RecordingServices::StartGameTimer()
{
    timerRunning = true;
    log.push_back("StartGameTimer");
}

void RecordingServices::StopGameTimer()
{
    timerRunning = false;
    log.push_back("StopGameTimer");
}

void RecordingServices::PlaySoundCue(SoundCue cue) { log.push_back(std::string("Sound ") + CueName(cue)); }

void RecordingServices::ShowResultDialog()
{
    log.push_back("ShowResultDialog");
    // Logged first, so calls made by the callback land after this line; calling an empty
    // std::function would throw.
    if (onResultDialog)
        onResultDialog();
}

void RecordingServices::Sleep(int milliseconds) { log.push_back("Sleep " + std::to_string(milliseconds)); }

double RecordingServices::CurrentTime() { return now; }

int RecordingServices::RandomBelow(int bound)
{
    // Counted up front, so a draw that ends in a throw counts too.
    ++randomDraws;
    const auto mistake = [](const std::string& what) { throw std::out_of_range(what); };
    // With bound 9, a scripted 9 is taken off the script and then throws out_of_range.
    if (const auto value = TakeScripted(script, bound, mistake))
        return *value;
    // The distribution includes both ends, hence bound - 1; bound must be at least 1.
    if (generator)
        return std::uniform_int_distribution<int>(0, bound - 1)(*generator);
    throw std::runtime_error("random script exhausted");
}

std::vector<std::string> RecordingServices::Calls(const std::string& prefix) const
{
    std::vector<std::string> out;
    // rfind at position 0 matches only a line's start; an empty prefix returns the whole log.
    for (const auto& line : log)
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    return out;
}

} // namespace gemrow::test
