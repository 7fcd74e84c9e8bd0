// The game clock's arithmetic: only a playing game pauses, only a paused one resumes, a pause does not count,
// and a tick reports the play time and the end of a day of play.
#include "PlayClock.h"
#include "RecordingServices.h"

#include <gtest/gtest.h>

namespace gemrow {
namespace {

constexpr double kMinute = 1.0 / 1440;

struct PlayClockTest : testing::Test {
    GameState st;
    test::RecordingServices system{st};
    PlayClock clock{st, system};
};

TEST_F(PlayClockTest, APauseDoesNotCountAsPlay)
{
    st.GameStatus = Status::Playing;
    system.now = 100.0;
    st.StartTime = 100.0 - 5 * kMinute;

    system.now += 10 * kMinute;
    ASSERT_TRUE(clock.Pause());
    EXPECT_EQ(st.GameStatus, Status::Paused);
    EXPECT_EQ(st.PauseTime, system.now);

    system.now += 60 * kMinute; // an hour away from the game
    EXPECT_FALSE(clock.Pause()) << "a paused game pauses only once";
    ASSERT_TRUE(clock.Resume());
    EXPECT_EQ(st.GameStatus, Status::Playing);
    EXPECT_NEAR(clock.PlayTime(), 15 * kMinute, 1e-12);
    EXPECT_FALSE(clock.Resume()) << "a playing game resumes only once";
}

TEST_F(PlayClockTest, OnlyAPlayingGamePausesAndOnlyAPausedOneResumes)
{
    for (const Status status : {Status::Idle, Status::Over}) {
        st.GameStatus = status;
        EXPECT_FALSE(clock.Pause());
        EXPECT_FALSE(clock.Resume());
        EXPECT_EQ(st.GameStatus, status);
    }
}

TEST_F(PlayClockTest, TickShowsThePlayTimeAndEndsADayOfPlay)
{
    st.StartTime = 10.0;
    const struct {
        Status status;
        double playTime;
        bool playing;
        bool dayIsOver;
    } kCases[] = {
        {Status::Playing, 0.5, true, false},
        {Status::Playing, 1.0 - 1e-9, true, false},
        {Status::Playing, 1.0, true, true},
        {Status::Playing, 1.5, true, true},
        {Status::Paused, 2.0, false, false},
        {Status::Over, 2.0, false, false},
        {Status::Idle, 2.0, false, false},
    };
    for (const auto& c : kCases) {
        st.GameStatus = c.status;
        system.now = st.StartTime + c.playTime;
        const ClockTick tick = clock.Tick();
        EXPECT_EQ(tick.playing, c.playing) << c.playTime;
        EXPECT_EQ(tick.dayIsOver, c.dayIsOver) << c.playTime;
        EXPECT_DOUBLE_EQ(tick.elapsed, c.playTime);
    }
}

} // namespace
} // namespace gemrow
