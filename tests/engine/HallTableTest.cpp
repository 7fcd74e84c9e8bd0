// The hall of fame's rank order, the newcomer's place, and another copy's table merged.
#include "HallTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace gemrow {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Times are fractions of a day, so 0.5 is twelve hours and this constant is one second.
constexpr double kSecond = 1.0 / 86400.0;

THallEntry Entry(const char* name, std::int32_t points, double time)
{
    return THallEntry{PlayerNameText::FromBytes(name), points, time};
}

// Lists all eleven slots in table order: index 0 is first place and index 10 the slot below the
// ten. The strings are copies, so a list taken earlier stays valid when the table is sorted again.
std::vector<std::string> Names(const GameState& st)
{
    std::vector<std::string> names;
    for (const THallEntry& e : st.HallOfFame)
        names.emplace_back(e.Name.View());
    return names;
}

// Equal entries compare equal, so stability is told by the names.
const std::vector<THallEntry> kRanked = {
    Entry("A", 50, 0.1), Entry("B", 40, 0.2), Entry("C", 40, 0.3), Entry("D", 30, 0.1), Entry("E", 30, 0.1),
    Entry("F", 20, 0.1), Entry("G", 10, 0.1), Entry("H", 5, 0.1),  Entry("I", 1, 0.1),  Entry("J", 0, 0.5),
};

TEST(HallTableTest, NewcomerRisesPastEveryEntryThatRanksStrictlyBelowIt)
{
    struct Case {
        const char* name;
        bool fresh; // all default entries instead of kRanked
        std::int32_t points;
        double time;
        // Counted from 1, so the newcomer is found at index place - 1. The value 11 means it did
        // not get into the ten.
        int place;
    };
    const Case cases[] = {
        {"no points on a fresh table: any time above zero ranks below the defaults", true, 0, kSecond, 11},
        {"no points and no time on a fresh table: the defaults were there first", true, 0, 0.0, 11},
        {"one point on a fresh table", true, 1, 0.9, 1},
        {"more points than anyone", false, 1000, 0.9, 1},
        {"equal points, shorter time than one and longer than the other", false, 40, 0.25, 3},
        {"equal points, a hair shorter", false, 40, 0.3 - kSecond / 1000, 3},
        {"equal points and equal time: the older entry stays above", false, 40, 0.3, 4},
        {"equal with two equal entries: below both", false, 30, 0.1, 6},
        {"no points, shorter time than the last", false, 0, 0.4, 10},
        {"no points, same time as the last", false, 0, 0.5, 11},
        {"a time that is not a number ranks as the longest", false, 40, kNaN, 4},
        {"a negative time ranks as the longest, not the shortest", false, 40, -0.1, 4},
        {"an infinite time ranks as the longest", false, 40, INFINITY, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState st;
        ResetHallOfFame(st);
        if (!c.fresh)
            std::copy(kRanked.begin(), kRanked.end(), st.HallOfFame.begin());
        // This is a copy of the whole table, taken before the newcomer goes in, so it still holds
        // the old order after the sort has moved entries about.
        const auto table = st.HallOfFame;
        // Slot 10, just below the ten ranked places, is where a newcomer has to stand before
        // SortHallOfFame is called.
        st.HallOfFame[10] = Entry("New", c.points, c.time);
        // A left-over place that the sort must replace. In the cases that expect 3 as well, the
        // check of the name at that place still catches a sort that did nothing, because C stands
        // there beforehand.
        st.HallPlace = 3;

        SortHallOfFame(st);

        ASSERT_EQ(st.HallPlace, c.place);
        EXPECT_EQ(Names(st)[c.place - 1], "New");
        // Everyone else keeps their order around the newcomer.
        std::vector<std::string> others = Names(st);
        // With the newcomer taken out, ten names remain, and they must match the ten from before
        // the sort one for one. This also covers place 11, where the erased name is the last one.
        others.erase(others.begin() + (c.place - 1));
        std::vector<std::string> before;
        for (int i = 0; i < kHallRankedPlaces; ++i)
            before.emplace_back(table[i].Name.View());
        EXPECT_EQ(others, before);
    }
}

// A comparison with a value that is not a number is false, so a bare "0.9 < time" test would leave
// the newcomer below X. The unusable time has to count as the longest on the stored side too, not
// only on the newcomer's.
TEST(HallTableTest, NewcomerWithATrueTimeRanksAboveAStoredTimeThatIsNotANumber)
{
    GameState st;
    ResetHallOfFame(st);
    st.HallOfFame[0] = Entry("A", 50, 0.1);
    st.HallOfFame[1] = Entry("X", 40, kNaN);
    st.HallOfFame[10] = Entry("New", 40, 0.9);

    SortHallOfFame(st);

    EXPECT_EQ(st.HallPlace, 2);
    EXPECT_EQ(Names(st)[2], "X");
}

// RankHallOfFame puts a whole table in order, whereas SortHallOfFame places a single newcomer. Q
// and S lead with 30 points, U and W come before T because T's time is not a number, and P stays
// before R. V equals a default entry and stays above the defaults because it stood before them.
TEST(HallTableTest, RankingATableOutOfOrderKeepsEqualEntriesInPlaceAndLeavesThePlaceAlone)
{
    GameState st;
    ResetHallOfFame(st);
    const std::vector<THallEntry> loaded = {
        Entry("P", 10, 0.2), Entry("Q", 30, 0.1), Entry("R", 10, 0.2), Entry("S", 30, 0.1),
        Entry("T", 20, kNaN), Entry("U", 20, 0.5), Entry("V", 0, 0.0), Entry("W", 20, 0.5),
    };
    std::copy(loaded.begin(), loaded.end(), st.HallOfFame.begin());
    st.HallPlace = 4;

    RankHallOfFame(st);

    const std::string defaultName(kDefaultPlayerName);
    EXPECT_EQ(Names(st), (std::vector<std::string>{"Q", "S", "U", "W", "T", "P", "R", "V", defaultName,
                                                   defaultName, defaultName}));
    // Ranking a table enters no newcomer, so the marked place has to survive it.
    EXPECT_EQ(st.HallPlace, 4);
}

// Another copy of the game wrote `stored` since this one read the file; this one has `unwritten` results.
TEST(HallTableTest, MergeEntersThisRunsUnwrittenResultsIntoTheStoredTen)
{
    const std::string d(kDefaultPlayerName);
    struct Case {
        const char* name;
        std::vector<THallEntry> stored; // the rest of the ten are default entries
        // Oldest first. Where two of them tie, the earlier one ranks higher, and the expected
        // place is that of the last.
        std::vector<THallEntry> unwritten;
        std::vector<std::string> ten;
        int place;
    };
    const Case cases[] = {
        {"both copies' results are kept",
         {Entry("A", 100, 0.1)},
         {Entry("B", 50, 0.2)},
         {"A", "B", d, d, d, d, d, d, d, d},
         2},
        {"ours ranks above theirs",
         {Entry("A", 100, 0.1)},
         {Entry("B", 100, 0.05)},
         {"B", "A", d, d, d, d, d, d, d, d},
         1},
        {"equal points and time: the stored entry stays above ours",
         {Entry("A", 40, 0.3), Entry("C", 40, 0.3)},
         {Entry("B", 40, 0.3)},
         {"A", "C", "B", d, d, d, d, d, d, d},
         3},
        {"two of ours that never reached the file: the older stays above an equal newer, the newest is marked",
         {Entry("A", 40, 0.3)},
         {Entry("B", 40, 0.3), Entry("C", 40, 0.3), Entry("N", 10, 0.1)},
         {"A", "B", "C", "N", d, d, d, d, d, d},
         4},
        {"the stored ten push ours out",
         [] {
             // Nine ranked entries and K, with no points in no time, fill the ten. N also has no
             // points but took 0.5, so it ranks below K and its place is 11.
             std::vector<THallEntry> ten(kRanked.begin(), kRanked.begin() + 9);
             ten.push_back(Entry("K", 0, 0.0));
             return ten;
         }(),
         {Entry("N", 0, 0.5)},
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "K"},
         11},
        {"an older one of ours is pushed out by the stored ten, the newest is not",
         std::vector<THallEntry>(kRanked.begin(), kRanked.begin() + 9),
         {Entry("X", 0, 0.9), Entry("N", 60, 0.1)},
         {"N", "A", "B", "C", "D", "E", "F", "G", "H", "I"},
         1},
        {"a stored table out of order is ranked as a loaded file is",
         {Entry("P", 10, 0.2), Entry("Q", 30, 0.1), Entry("R", 10, 0.2)},
         {Entry("N", 20, 0.1)},
         {"Q", "N", "P", "R", d, d, d, d, d, d},
         2},
        {"nothing of ours: the stored ten, no place marked",
         {Entry("A", 100, 0.1)},
         {},
         {"A", d, d, d, d, d, d, d, d, d},
         11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<THallEntry, kHallRankedPlaces> stored;
        stored.fill(DefaultHallEntry());
        std::copy(c.stored.begin(), c.stored.end(), stored.begin());
        GameState st;
        ResetHallOfFame(st);
        // This run's own table, which the stored one replaces; its eleventh slot must not slip into the ten.
        std::copy(kRanked.begin(), kRanked.end(), st.HallOfFame.begin());
        st.HallOfFame[10] = Entry("Old eleventh", 1000, 0.0);
        st.HallUnwritten = c.unwritten;
        // A left-over place again. The merge has to set it even when there is nothing of this
        // run's to enter, since that case expects 11.
        st.HallPlace = 3;

        MergeHallOfFame(st, stored);

        std::vector<std::string> ten = Names(st);
        // Only the ten are compared; the test makes no demand on what the merge leaves in the
        // eleventh slot.
        ten.pop_back();
        EXPECT_EQ(ten, c.ten);
        EXPECT_EQ(st.HallPlace, c.place);
        EXPECT_EQ(st.HallUnwritten, c.unwritten) << "they stay unwritten until the file is written";
    }
}

// After each change the table goes through: whether its next refresh writes it (HallDirty), and which of this
// run's results no write has carried to the file yet.
TEST(HallTableTest, EachChangeSaysWhatIsStillToBeWritten)
{
    // One state runs through all the steps, so their order matters: each step starts from the flag
    // and the waiting results that the step before it left.
    GameState st;
    ResetHallOfFame(st);
    std::copy(kRanked.begin(), kRanked.end(), st.HallOfFame.begin());
    // Reads the list through a reference to the state, so each call shows the results waiting at
    // that moment.
    const auto unwritten = [&st] {
        std::vector<std::string> names;
        for (const THallEntry& e : st.HallUnwritten)
            names.emplace_back(e.Name.View());
        return names;
    };
    const struct {
        const char* name;
        std::function<void()> change;
        // The flag and the waiting list are separate. After a failed write the flag is down while
        // N1 still waits; N2 raises the flag again, and the next successful write then clears both
        // names.
        bool dirty;
        std::vector<std::string> unwritten;
    } steps[] = {
        {"a result in the ten", [&] { EnterHallOfFame(st, Entry("N1", 45, 0.1)); }, true, {"N1"}},
        {"a failed write: not retried, and the result still waits", [&] { HallOfFameWriteFailed(st); }, false, {"N1"}},
        {"a result outside the ten", [&] { EnterHallOfFame(st, Entry("Out", 0, 0.9)); }, false, {"N1"}},
        {"another result in the ten waits behind the first", [&] { EnterHallOfFame(st, Entry("N2", 35, 0.1)); },
         true, {"N1", "N2"}},
        {"a write that succeeds carries them all", [&] { HallOfFameWritten(st); }, false, {}},
        {"Clear: the defaults are to be written, and a result not yet written goes with the rest",
         [&] {
             // N3 enters first so that the clear has a waiting result to drop. Without it the
             // empty list would prove nothing, as the step before has already emptied it.
             EnterHallOfFame(st, Entry("N3", 99, 0.1));
             ClearHallOfFame(st);
         },
         true, {}},
        {"the start-up's reset: nothing to write", [&] { ResetHallOfFame(st); }, false, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(st.HallDirty, step.dirty);
        EXPECT_EQ(unwritten(), step.unwritten);
    }
    EXPECT_EQ(st.HallOfFame[0], DefaultHallEntry());
}

TEST(HallTableTest, ResetFillsEverySlotWithTheDefaultEntry)
{
    GameState st;
    // One slot, the place and the waiting list are filled beforehand, so a reset that skipped any
    // of them would show.
    st.HallOfFame[4] = Entry("Z", 9, 0.3);
    st.HallPlace = 5;
    st.HallUnwritten = {Entry("Z", 9, 0.3)};

    ResetHallOfFame(st);

    EXPECT_EQ(st.HallPlace, 11);
    EXPECT_TRUE(st.HallUnwritten.empty());
    for (const THallEntry& e : st.HallOfFame) {
        // The default name is compared byte for byte, so storing it in another encoding would fail
        // here.
        EXPECT_EQ(e.Name.View(), "\xC8\xED\xEA\xEE\xE3\xED\xE8\xF2\xEE");
        EXPECT_EQ(e.Points, 0);
        EXPECT_EQ(e.GameTime, 0.0);
    }
}

} // namespace
} // namespace gemrow
