// Services that show nothing and never wait, with a seeded generator and a clock that stands still: the
// engine without a window, for trials, benchmarks, soaks and fuzzing.
#pragma once

#include "SystemServices.h"
#include "WindowServices.h"

#include <random>

namespace gemrow {

class NullServices : public WindowServices, public SystemServices {
public:
    explicit NullServices(unsigned seed = 1) : generator(seed) {}

    void RepaintGameField() override {}
    void RepaintNextBalls() override {}
    void UpdateScoreLabels() override {}
    void SetMenuEnabled(MenuItem, bool) override {}
    void StartGameTimer() override {}
    void StopGameTimer() override {}
    void PlaySoundCue(SoundCue) override {}
    void ShowResultDialog() override {}
    void Sleep(int) override {}
    double CurrentTime() override { return 0.5; }
    int RandomBelow(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(generator); }

    std::mt19937 generator;
};

} // namespace gemrow
