// Entering a finished game into the hall of fame: its place, whether the table changed, and its play time.
#include "GameResult.h"
#include "HallTable.h"

#include <gtest/gtest.h>

namespace gemrow {
namespace {

// A table whose places 1 to 10 score 100, 90, ..., 10, each in ten minutes.
GameState TableOfTen()
{
    GameState st;
    ResetHallOfFame(st);
    for (int i = 0; i < kHallRankedPlaces; ++i)
        st.HallOfFame[i] = THallEntry{PlayerNameText::FromBytes("Old"), 100 - 10 * i, 10.0 / 1440};
    st.PlayerName = PlayerNameText::FromBytes("New");
    return st;
}

TEST(RecordResult, PlacesTheGameAndMarksAChangedTable)
{
    const struct {
        std::int32_t score;
        double playTime;
        std::int32_t place;
    } kCases[] = {
        {150, 0.01, 1},
        {95, 0.01, 2},
        {90, 5.0 / 1440, 2},   // a tie on points: the shorter time ranks higher
        {90, 20.0 / 1440, 3},  // and the longer one lower
        {10, 20.0 / 1440, 11}, // below the last of the ten
        {0, 0.0, 11},
    };
    for (const auto& c : kCases) {
        GameState st = TableOfTen();
        st.Score = c.score;
        const GameResult result = RecordResult(st, c.playTime);
        EXPECT_EQ(result.Place, c.place) << c.score;
        EXPECT_EQ(result.Score, c.score);
        EXPECT_EQ(st.HallPlace, c.place);
        EXPECT_EQ(st.HallDirty, c.place <= kHallRankedPlaces) << c.score;
        EXPECT_EQ(result.EnteredTheTen(), c.place <= kHallRankedPlaces);
        if (result.EnteredTheTen()) {
            EXPECT_EQ(st.HallOfFame[c.place - 1], (THallEntry{st.PlayerName, c.score, c.playTime}));
        }
        // A result in the ten waits for the file; one outside it is never written.
        EXPECT_EQ(st.HallUnwritten.size(), result.EnteredTheTen() ? 1u : 0u) << c.score;
    }
}

TEST(RecordResult, ResultsWaitForTheFileOldestFirst)
{
    GameState st = TableOfTen();
    const THallEntry earlier{PlayerNameText::FromBytes("Earlier"), 55, 0.02};
    st.HallUnwritten = {earlier};
    st.Score = 95;
    RecordResult(st, 0.01);
    st.Score = 5; // outside the ten: HallDirty clear, and the earlier result still waits
    RecordResult(st, 0.01);
    EXPECT_FALSE(st.HallDirty);
    EXPECT_EQ(st.HallUnwritten, (std::vector<THallEntry>{earlier, {st.PlayerName, 95, 0.01}}));
}

TEST(RecordResult, ANegativePlayTimeCountsAsNone)
{
    GameState st = TableOfTen();
    st.Score = 200;
    const GameResult result = RecordResult(st, -0.5);
    EXPECT_EQ(result.PlayTime, 0.0);
    EXPECT_EQ(st.HallOfFame[0].GameTime, 0.0);
}

} // namespace
} // namespace gemrow
