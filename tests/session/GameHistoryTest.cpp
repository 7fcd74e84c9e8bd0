// The game history's lines and figures: times in ISO 8601 and back, a game's line, the reader's good and damaged
// lines and whole files, and the figures, rolling mean and trend of literal lists of games.
#include "GameHistory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace gemrow {
namespace {

// Holds the history format to literal examples in both directions and the statistics to sums
// worked by hand. Times are tested first, since each line starts with one; then HistoryLine as the
// writer, ParseHistory as the reader, and last the figures computed from lists of games. Game,
// Scores and Twenty build those lists and File puts the header before lines. Most tests walk a
// table of cases, with SCOPED_TRACE naming the failing row. The order of games matters in the
// figures: the list runs from oldest to newest.
constexpr LocalTime kEnded{2026, 12, 17, 21, 5, 9, 180};
// A good line, and the game it holds.
constexpr std::string_view kGoodLine = "2026-12-17T21:05:09+03:00\tИван\t120\t754\t61\t5\t27\tfull";

// The defaults let a test name only what it is about. The last four values are the same for each
// game built here, so two games from this helper differ only in time, name, score or play time.
HistoryGame Game(std::int32_t score, std::int64_t playSeconds = 60, LocalTime ended = kEnded,
                 std::string player = "Иван")
{
    return {ended, std::move(player), score, playSeconds, 30, 2, 10, GameEnding::EndCommand};
}

// Games in the order of the scores given, each of 60 seconds with the same player and end.
// RollingMean and TrendOf depend on that order.
std::vector<HistoryGame> Scores(std::initializer_list<std::int32_t> scores)
{
    std::vector<HistoryGame> games;
    for (const std::int32_t score : scores)
        games.push_back(Game(score));
    return games;
}

// Twenty games: the ten before scoring `before` each way round it, the last ten `after`'s.
std::vector<HistoryGame> Twenty(std::initializer_list<std::int32_t> before, std::initializer_list<std::int32_t> after)
{
    std::vector<HistoryGame> games = Scores(before);
    const std::vector<HistoryGame> last = Scores(after);
    games.insert(games.end(), last.begin(), last.end());
    return games;
}

// The header brings its own LF, so the lines can follow directly, and File("") is a history with
// no games yet.
std::string File(std::string_view lines)
{
    return std::string(kHistoryHeader) + std::string(lines);
}

// Offsets are held in minutes, so -05:30 is -330 and +05:45 is 345, and they may reach 14:00
// either way: +14:00 is read and +14:01 is not. 29 February goes by the Gregorian rule, by which
// 2000 has one but 1900 does not. An offset of -00:00 is refused although +00:00 is read, which
// leaves UTC a single spelling.
TEST(HistoryTimeTest, ReadsOnlyTheOneFormWithRealDatesAndOffsets)
{
    struct Case {
        const char* text;
        // No value means that the text must be refused.
        std::optional<LocalTime> time;
    };
    const Case cases[] = {
        {"2026-12-17T21:05:09+03:00", LocalTime{2026, 12, 17, 21, 5, 9, 180}},
        {"2026-01-01T00:00:00-05:30", LocalTime{2026, 1, 1, 0, 0, 0, -330}},
        {"2026-06-30T23:59:59+00:00", LocalTime{2026, 6, 30, 23, 59, 59, 0}},
        {"2024-02-29T12:00:00+14:00", LocalTime{2024, 2, 29, 12, 0, 0, 840}},
        {"2000-02-29T12:00:00-14:00", LocalTime{2000, 2, 29, 12, 0, 0, -840}},
        {"0000-01-01T00:00:00+00:00", LocalTime{0, 1, 1, 0, 0, 0, 0}},
        {"9999-12-31T23:59:59+05:45", LocalTime{9999, 12, 31, 23, 59, 59, 345}},
        {"2026-12-17T21:05:09Z", std::nullopt},
        {"2026-12-17T21:05:09", std::nullopt},
        {"2026-12-17T21:05+03:00", std::nullopt},
        {"2026-12-17T21:05:09.5+03:00", std::nullopt},
        {"2026-12-17t21:05:09+03:00", std::nullopt},
        {"2026-12-17 21:05:09+03:00", std::nullopt},
        {"2026-12-17T21:05:09+0300", std::nullopt},
        {"2026-12-17T21:05:09+03:00 ", std::nullopt},
        {" 026-12-17T21:05:09+03:00", std::nullopt},
        {"2026-13-17T21:05:09+03:00", std::nullopt},
        {"2026-00-17T21:05:09+03:00", std::nullopt},
        {"2026-12-32T21:05:09+03:00", std::nullopt},
        {"2026-12-00T21:05:09+03:00", std::nullopt},
        {"2026-02-30T21:05:09+03:00", std::nullopt},
        {"2026-02-29T21:05:09+03:00", std::nullopt},
        {"1900-02-29T21:05:09+03:00", std::nullopt},
        {"2026-04-31T21:05:09+03:00", std::nullopt},
        {"2026-12-17T24:00:00+03:00", std::nullopt},
        {"2026-12-17T21:60:09+03:00", std::nullopt},
        {"2026-12-17T21:05:60+03:00", std::nullopt},
        {"2026-12-17T21:05:09+14:01", std::nullopt},
        {"2026-12-17T21:05:09-15:00", std::nullopt},
        {"2026-12-17T21:05:09+03:60", std::nullopt},
        {"2026-12-17T21:05:09-00:00", std::nullopt},
        {"2026-12-17T21:05:09+-3:00", std::nullopt},
        {"+026-12-17T21:05:09+03:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<LocalTime> time = ParseIsoTime(c.text);
        EXPECT_EQ(time, c.time);
        // A text that was read must also come back byte for byte from the writer, so each valid
        // time has one written form. Refused texts have no time to write.
        if (c.time) {
            EXPECT_EQ(FormatIsoTime(*c.time), c.text);
        }
    }
}

// FormatIsoTime gives some text even for an impossible time. What matters is that the text does
// not read back, or a wrong time would turn into a different, valid one in the file. The cases
// break one part each: month, year at both ends, day, hour, minute, and an offset one minute past
// 14 hours.
TEST(HistoryTimeTest, ATimeTheFileRefusesIsWrittenAsNothingItReads)
{
    const LocalTime cases[] = {
        {2026, 13, 1, 0, 0, 0, 0}, {10000, 1, 1, 0, 0, 0, 0}, {-1, 1, 1, 0, 0, 0, 0},  {2026, 2, 29, 0, 0, 0, 0},
        {2026, 1, 1, 24, 0, 0, 0}, {2026, 1, 1, 0, -1, 0, 0}, {2026, 1, 1, 0, 0, 0, 841},
    };
    for (const LocalTime& time : cases) {
        SCOPED_TRACE(FormatIsoTime(time));
        EXPECT_FALSE(IsValidLocalTime(time));
        EXPECT_EQ(ParseIsoTime(FormatIsoTime(time)), std::nullopt);
    }
}

// The offset is taken away from the local time: 03:00 at +03:00 is midnight UTC, and 19:00 the
// evening before at -05:00 is the same moment, so both give 0. The two rows for 17 December agree
// for the same reason, 21:05:09 less three hours being 18:05:09.
TEST(HistoryTimeTest, CountsSecondsInUtcWhateverTheOffset)
{
    struct Case {
        const char* text;
        // 64 bits are needed, as the last year's seconds pass 253 thousand million. Times before
        // 1970 are negative, and the LL in the table makes that product 64-bit too.
        std::int64_t seconds;
    };
    const Case cases[] = {
        {"1970-01-01T00:00:00+00:00", 0},
        {"1970-01-01T03:00:00+03:00", 0},
        {"1969-12-31T19:00:00-05:00", 0},
        {"2026-12-17T21:05:09+03:00", 1797530709},
        {"2026-12-17T18:05:09+00:00", 1797530709},
        {"2000-02-29T23:59:59-05:30", 951888599},
        {"2024-12-31T23:30:00-14:00", 1735738200},
        {"0000-03-01T00:00:00+00:00", -719468LL * 86400},
        {"9999-12-31T23:59:59+14:00", 253402250399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<LocalTime> time = ParseIsoTime(c.text);
        // Has to stop the test here, since the next line reads the value.
        ASSERT_TRUE(time.has_value());
        EXPECT_EQ(UtcSeconds(*time), c.seconds);
    }
}

TEST(HistoryTimeTest, NowIsATimeTheFileTakes)
{
    const LocalTime now = SystemLocalTime();
    EXPECT_TRUE(IsValidLocalTime(now)) << FormatIsoTime(now);
    // A time left at or near the 1970 epoch would be valid in form, so validity alone would not
    // show that the clock was read.
    EXPECT_GT(UtcSeconds(now), 1'700'000'000);
}

// The writer mends what the reader would refuse. A tab, CR or LF in a name would split the line,
// so each becomes one blank: "a\tb\rc\nd\r\n" ends in two. Each stray byte becomes its own U+FFFD,
// so the five bytes C0 AF ED A0 80 give five of them. Negative figures are written as 0.
TEST(HistoryLineTest, WritesTheEightFieldsInOrder)
{
    struct Case {
        const char* what;
        HistoryGame game;
        const char* line;
    };
    // Some literals are split before the letter B because a hex escape takes in all hex digits
    // that follow: "\x80B" would be read as one escape.
    const Case cases[] = {
        {"a full board", {kEnded, "Иван", 120, 754, 61, 5, 27, GameEnding::BoardFull},
         "2026-12-17T21:05:09+03:00\tИван\t120\t754\t61\t5\t27\tfull\n"},
        {"the end command, an offset west of UTC",
         {LocalTime{2027, 1, 2, 3, 4, 5, -330}, "Ann", 0, 0, 0, 0, 0, GameEnding::EndCommand},
         "2027-01-02T03:04:05-05:30\tAnn\t0\t0\t0\t0\t0\tended\n"},
        {"the day's limit, the largest figures",
         {kEnded, "", 2147483647, 9223372036854775807, 2147483647, 2147483647, 2147483647, GameEnding::DayOver},
         "2026-12-17T21:05:09+03:00\t\t2147483647\t9223372036854775807\t2147483647\t2147483647\t2147483647\tday\n"},
        {"tabs and line ends in the name",
         {kEnded, "a\tb\rc\nd\r\n", 1, 2, 3, 4, 5, GameEnding::BoardFull},
         "2026-12-17T21:05:09+03:00\ta b c d  \t1\t2\t3\t4\t5\tfull\n"},
        {"bytes that are no UTF-8",
         {kEnded, "A\xC0\xAF\xED\xA0\x80" "B\xD0", 1, 2, 3, 4, 5, GameEnding::BoardFull},
         "2026-12-17T21:05:09+03:00\tA\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
         "B\xEF\xBF\xBD\t1\t2\t3\t4\t5\tfull\n"},
        {"negative figures",
         {kEnded, "X", -1, -60, -3, -4, -5, GameEnding::BoardFull},
         "2026-12-17T21:05:09+03:00\tX\t0\t0\t0\t0\t0\tfull\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HistoryLine(c.game), c.line);
    }
}

TEST(HistoryLineTest, ALongNameIsCutBetweenCharactersAndReadsBack)
{
    // Two-byte letters, with one byte of ASCII first so that the limit falls inside a letter.
    std::string name = "a";
    // Gives a name of 1 + 200 * 2 = 401 bytes, past the limit. After the single "a" each kept
    // letter adds two bytes, so a whole number of letters makes an odd length; the expected limit
    // - 1 means that the letter lying across the limit was dropped whole. Half a letter would be
    // broken UTF-8, and the reader would skip the line.
    for (int i = 0; i < 200; ++i)
        name += "ж";
    const HistoryContent read = ParseHistory(File(HistoryLine(Game(5, 60, kEnded, name))));
    ASSERT_EQ(read.games.size(), 1u);
    const std::string& kept = read.games[0].player;
    EXPECT_EQ(kept.size(), kHistoryNameLimit - 1);
    EXPECT_EQ(kept, name.substr(0, kHistoryNameLimit - 1));
}

TEST(HistoryLineTest, EveryGameWrittenReadsBackAsItWas)
{
    // Takes the edges of each range: zero and the largest figures, the first and last years, and
    // offsets of 14 hours both ways. The name with control characters is built with its length of
    // 4, because it starts with a zero byte at which a plain literal would end.
    const HistoryGame games[] = {
        Game(0, 0),
        Game(120, 754, LocalTime{2024, 2, 29, 23, 59, 59, -840}, "Абвгдеёжзийклмнопрст"),
        Game(2147483647, 9223372036854775807, LocalTime{9999, 12, 31, 23, 59, 59, 840}, std::string("\0\x01\xC2\x98", 4)),
        {LocalTime{0, 1, 1, 0, 0, 0, 0}, "€ №", 7, 8, 9, 10, 11, GameEnding::DayOver},
    };
    std::string file(kHistoryHeader);
    for (const HistoryGame& game : games)
        file += HistoryLine(game);
    const HistoryContent read = ParseHistory(file);
    EXPECT_EQ(read.skipped, 0u);
    EXPECT_EQ(read.games, std::vector<HistoryGame>(std::begin(games), std::end(games)));
}

TEST(HistoryReadTest, KeepsGoodLinesAndCountsDamagedOnes)
{
    const HistoryGame good{kEnded, "Иван", 120, 754, 61, 5, 27, GameEnding::BoardFull};
    const std::string line(kGoodLine);
    // Copies the good line with one of its eight fields, counted from 0, replaced. field(2, "-1")
    // changes the score 120 and leaves the other seven fields and the seven tabs alone, so a
    // refusal can be due to nothing else.
    const auto field = [&](int index, std::string_view value) {
        std::string changed;
        std::size_t start = 0;
        for (int i = 0; i < 8; ++i) {
            // The last field has no tab after it, so find gives npos and min turns that into the
            // end of the line. The start computed after it lies past the end, but the loop is over
            // by then.
            const std::size_t end = std::min(line.find('\t', start), line.size());
            changed += i == index ? std::string(value) : line.substr(start, end - start);
            if (i < 7)
                changed += '\t';
            start = end + 1;
        }
        return changed;
    };
    // Added to the name, this makes the line exactly as long as the limit, not counting the LF;
    // one more "n" is a byte too many. Such a name is far longer than the writer keeps, which
    // shows that the reader limits the line and not the name.
    const std::string filler(kHistoryLineLimit - line.size(), 'n');
    struct Case {
        const char* what;
        std::string line; // without its LF
        // True if the middle line gives a game, making 3 games and 0 skipped; false if it is
        // counted as damaged, making 2 and 1.
        bool read;
    };
    // Figures are plain decimal digits with no sign, blank or point. The largest 32-bit score and
    // 64-bit play time are read, and one more is refused instead of wrapping round. Unlike the
    // writer, the reader does not mend a name: bytes that are not strict UTF-8, overlong forms and
    // surrogates included, cost the whole line.
    const Case cases[] = {
        {"a good line", line, true},
        {"an empty name", field(1, ""), true},
        {"leading zeros", field(2, "000120"), true},
        {"the largest score", field(2, "2147483647"), true},
        {"the largest play time", field(3, "9223372036854775807"), true},
        {"the ended command", field(7, "ended"), true},
        {"the day's limit", field(7, "day"), true},
        {"a line of 1,000 bytes", field(1, "Иван" + filler), true},
        {"a line of 1,001 bytes", field(1, "Иван" + filler + 'n'), false},
        {"an empty line", "", false},
        {"seven fields", line.substr(0, line.rfind('\t')), false},
        {"nine fields", line + "\tfull", false},
        {"a tab at the end", line + '\t', false},
        {"a CR at the end", line + '\r', false},
        {"a blank at the end", line + ' ', false},
        {"a score with a minus", field(2, "-1"), false},
        {"a score with a plus", field(2, "+1"), false},
        {"a score with a blank", field(2, " 1"), false},
        {"an empty score", field(2, ""), false},
        {"a score past 32 bits", field(2, "2147483648"), false},
        {"a play time past 64 bits", field(3, "9223372036854775808"), false},
        {"a fraction", field(3, "1.5"), false},
        {"hexadecimal", field(4, "0x10"), false},
        {"lines past 32 bits", field(5, "99999999999"), false},
        {"balls in words", field(6, "ten"), false},
        {"a time in UTC with Z", field(0, "2026-12-17T18:05:09Z"), false},
        {"a time without offset", field(0, "2026-12-17T21:05:09"), false},
        {"30 February", field(0, "2026-02-30T21:05:09+03:00"), false},
        {"an unknown end", field(7, "won"), false},
        {"an end in capitals", field(7, "Full"), false},
        {"an empty end", field(7, ""), false},
        {"a lone continuation byte", field(1, "\x80"), false},
        {"a cut-off letter", field(1, "\xD0"), false},
        {"an overlong slash", field(1, "\xC0\xAF"), false},
        {"an overlong of three bytes", field(1, "\xE0\x80\xAF"), false},
        {"a surrogate", field(1, "\xED\xA0\x80"), false},
        {"past U+10FFFF", field(1, "\xF4\x90\x80\x80"), false},
        {"a byte no UTF-8 has", field(1, "\xFF"), false},
        {"code page 1251", field(1, "\xC8\xE2\xE0\xED"), false},
        {"the largest character", field(1, "\xF4\x8F\xBF\xBF"), true},
        {"a four-byte letter", field(1, "\xF0\x9F\x8E\xB1"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The damaged line between two good ones, so that neither neighbour is lost with it.
        const HistoryContent read = ParseHistory(File(line + '\n' + c.line + '\n' + line + '\n'));
        EXPECT_EQ(read.kind, HistoryFileKind::Ours);
        EXPECT_EQ(read.games.size(), c.read ? 3u : 2u);
        EXPECT_EQ(read.skipped, c.read ? 0u : 1u);
        // front() and back() on an empty list would be undefined, so a failure has to end the test
        // here.
        ASSERT_GE(read.games.size(), 2u);
        EXPECT_EQ(read.games.front(), good);
        EXPECT_EQ(read.games.back(), good);
    }
}

// The first line decides what happens to the rest. Unless it is exactly the header, the file is of
// another version and none of its lines are read or counted as skipped, even good ones. Within our
// own file the final LF is optional and adds no empty line, while an empty line in the middle
// counts as damaged.
TEST(HistoryReadTest, WholeFiles)
{
    const std::string line(kGoodLine);
    struct Case {
        const char* what;
        std::string bytes;
        HistoryFileKind kind;
        std::size_t games;
        std::size_t skipped;
    };
    // The line cut at 40 bytes ends after the first digit of the play time, which leaves four
    // fields of eight. With CR LF ends the CR stays in the last field, "full\r" is no known
    // ending, and both games are skipped.
    const Case cases[] = {
        {"no bytes", "", HistoryFileKind::Empty, 0, 0},
        {"the header alone", File(""), HistoryFileKind::Ours, 0, 0},
        {"the header without its LF", "gemrow-history\t1", HistoryFileKind::Ours, 0, 0},
        {"two games", File(line + '\n' + line + '\n'), HistoryFileKind::Ours, 2, 0},
        {"the last without its LF", File(line + '\n' + line), HistoryFileKind::Ours, 2, 0},
        {"an empty line between", File(line + "\n\n" + line + '\n'), HistoryFileKind::Ours, 2, 1},
        {"a last line cut short", File(line + '\n' + line.substr(0, 40)), HistoryFileKind::Ours, 1, 1},
        {"CR LF line ends", File(line + "\r\n" + line + "\r\n"), HistoryFileKind::Ours, 0, 2},
        {"version 2", "gemrow-history\t2\n" + line + '\n', HistoryFileKind::OtherVersion, 0, 0},
        {"version 10", "gemrow-history\t10\n" + line + '\n', HistoryFileKind::OtherVersion, 0, 0},
        {"version 01", "gemrow-history\t01\n" + line + '\n', HistoryFileKind::OtherVersion, 0, 0},
        {"a header with CR LF", "gemrow-history\t1\r\n" + line + '\n', HistoryFileKind::OtherVersion, 0, 0},
        {"a header with a blank", "gemrow-history 1\n" + line + '\n', HistoryFileKind::OtherVersion, 0, 0},
        {"no header, games only", line + '\n', HistoryFileKind::OtherVersion, 0, 0},
        {"a foreign text", "Dear diary,\n", HistoryFileKind::OtherVersion, 0, 0},
        {"an empty first line", "\n" + File(line + '\n'), HistoryFileKind::OtherVersion, 0, 0},
        {"the header cut short", "gemrow-hist", HistoryFileKind::OtherVersion, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HistoryContent read = ParseHistory(c.bytes);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.games.size(), c.games);
        EXPECT_EQ(read.skipped, c.skipped);
        // The kind can be told from as many bytes as the header has, without loading the whole
        // file. For version 10 those bytes end in 0 where the header has its LF, which is enough
        // to tell the two apart.
        EXPECT_EQ(HistoryKindOf(std::string_view(c.bytes).substr(0, kHistoryHeader.size())), c.kind);
    }
}

// The scores count up from 0, so the first and last games show that none was lost or moved. The
// last has an odd number and thus the second name, and a play time of 99,999 % 3600 = 2799
// seconds.
TEST(HistoryReadTest, AHundredThousandGamesAreAllRead)
{
    std::string file(kHistoryHeader);
    for (int i = 0; i < 100'000; ++i)
        file += HistoryLine(Game(i, i % 3600, kEnded, i % 2 ? "Иван" : "Ann"));
    const HistoryContent read = ParseHistory(file);
    EXPECT_EQ(read.skipped, 0u);
    ASSERT_EQ(read.games.size(), 100'000u);
    EXPECT_EQ(read.games[0], Game(0, 0, kEnded, "Ann"));
    EXPECT_EQ(read.games[99'999], Game(99'999, 99'999 % 3600, kEnded, "Иван"));
}

TEST(HistoryFiguresTest, ScoresAndPlayTimes)
{
    struct Case {
        const char* what;
        std::vector<HistoryGame> games;
        HistoryFigures figures; // lastSevenDays left 0: every game here ended long before now
    };
    // Points per minute divide all points by all the time played, not the mean of each game's
    // rate: 90 points in 300 seconds make 18. The median sorts first and halves the middle pair of
    // an even count, so 10, 11, 30, 50 give 20.5. With no games or no time played the results are
    // 0 and not a division by zero.
    const Case cases[] = {
        {"no games", {}, {}},
        {"one game", {Game(40, 120)}, {1, 40, 40.0, 40.0, 120.0, 20.0, 0}},
        {"an odd count", {Game(30, 60), Game(10, 60), Game(50, 180)}, {3, 50, 30.0, 30.0, 100.0, 18.0, 0}},
        {"an even count", {Game(30, 60), Game(10, 0), Game(50, 0), Game(11, 0)}, {4, 50, 25.25, 20.5, 15.0, 101.0, 0}},
        {"no play time", {Game(30, 0), Game(20, 0)}, {2, 30, 25.0, 25.0, 0.0, 0.0, 0}},
        {"no points", {Game(0, 30), Game(0, 30)}, {2, 0, 0.0, 0.0, 30.0, 0.0, 0}},
    };
    const LocalTime later{2030, 1, 1, 0, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HistoryFigures figures = FiguresOf(c.games, later);
        // Compared field by field, because the averages are doubles and may differ in the last
        // bits.
        EXPECT_EQ(figures.games, c.figures.games);
        EXPECT_EQ(figures.best, c.figures.best);
        EXPECT_DOUBLE_EQ(figures.averageScore, c.figures.averageScore);
        EXPECT_DOUBLE_EQ(figures.medianScore, c.figures.medianScore);
        EXPECT_DOUBLE_EQ(figures.averagePlaySeconds, c.figures.averagePlaySeconds);
        EXPECT_DOUBLE_EQ(figures.pointsPerMinute, c.figures.pointsPerMinute);
        EXPECT_EQ(figures.lastSevenDays, 0u);
    }
}

TEST(HistoryFiguresTest, TheLastSevenDaysCompareInUtc)
{
    // Now is 2026-12-17 12:00 UTC, seen from Moscow.
    const LocalTime now{2026, 12, 17, 15, 0, 0, 180};
    struct Case {
        const char* ended;
        bool counted;
    };
    // The span is open at its old end and closed at now: a game exactly seven days old is out, and
    // one that ended this very second is in. A game later than now is not counted. Offsets are
    // removed first: 01:59:59 on the 11th at +14:00 is 11:59:59 UTC on the 10th, a second too old.
    const Case cases[] = {
        {"2026-12-17T15:00:00+03:00", true},  // this very second
        {"2026-12-17T07:00:00-05:00", true},  // the same second in New York
        {"2026-12-17T17:29:00+05:30", true},  // a minute before, in India
        {"2026-12-17T17:31:00+05:30", false}, // a minute after, in India
        {"2026-12-17T12:01:00+00:00", false}, // a minute after now
        {"2026-12-10T12:00:01+00:00", true},  // a second short of seven days
        {"2026-12-10T12:00:00+00:00", false}, // seven days to the second
        {"2026-12-11T01:59:59+14:00", false}, // a second past seven days, on Kiritimati
        {"2026-12-11T02:00:01+14:00", true},
        {"2026-12-10T14:59:59+03:00", false},
        {"2025-12-17T15:00:00+03:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ended);
        const std::optional<LocalTime> ended = ParseIsoTime(c.ended);
        ASSERT_TRUE(ended.has_value());
        EXPECT_EQ(FiguresOf({Game(10, 60, *ended)}, now).lastSevenDays, c.counted ? 1u : 0u);
    }
}

TEST(HistoryFiguresTest, TheRollingMeanTakesUpToTheWindowsGamesBeforeEach)
{
    struct Case {
        const char* what;
        std::vector<HistoryGame> games;
        std::size_t window;
        std::vector<double> means;
    };
    // The window includes the game itself. With a window of 3 the fourth mean is (20 + 60 + 0) / 3
    // and the fifth (60 + 0 + 5) / 3. Early games average what there is so far, and a window of 0
    // acts as 1.
    const Case cases[] = {
        {"no games", {}, 10, {}},
        {"fewer than the window", Scores({10, 20, 60}), 10, {10.0, 15.0, 30.0}},
        {"past the window", Scores({10, 20, 60, 0, 5}), 3, {10.0, 15.0, 30.0, 80.0 / 3, 65.0 / 3}},
        {"a window of one", Scores({4, 8}), 1, {4.0, 8.0}},
        {"a window of none", Scores({4, 8}), 0, {4.0, 8.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> means = RollingMean(c.games, c.window);
        ASSERT_EQ(means.size(), c.means.size());
        for (std::size_t i = 0; i < means.size(); ++i)
            EXPECT_DOUBLE_EQ(means[i], c.means[i]) << "game " << i;
    }
    // Leaves the window to its default, which is ten: the tenth game averages 1 to 10, and the
    // twelfth averages 3 to 12.
    const std::vector<double> tenth = RollingMean(Scores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_DOUBLE_EQ(tenth[9], 5.5);
    EXPECT_DOUBLE_EQ(tenth[11], 7.5);
}

TEST(HistoryFiguresTest, TheTrendComparesTheLastTenWithTheTenBefore)
{
    using Kind = HistoryTrend::Kind;
    struct Case {
        const char* what;
        std::vector<HistoryGame> games;
        // The kind, the number of all games, then the rounded means of the ten before and of the
        // last ten. With fewer than twenty games the means stay 0, but the count is still given.
        HistoryTrend trend;
    };
    // The kind follows the rounded means, so that it agrees with the numbers beside it: 48 and
    // 48.4 are the same. In the last case 5 / 10 rounds up to 1 and 4 / 10 down to 0, which makes
    // a fall.
    const Case cases[] = {
        {"no games", {}, {Kind::FewGames, 0, 0, 0}},
        {"nineteen games", Scores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}),
         {Kind::FewGames, 19, 0, 0}},
        // 480 / 10 is 48; 625 / 10 is 62.5, which rounds up to 63.
        {"a rise from 48 to 63",
         Twenty({40, 50, 45, 55, 48, 52, 47, 49, 46, 48}, {60, 70, 65, 55, 60, 64, 66, 61, 59, 65}),
         {Kind::Rose, 20, 48, 63}},
        {"a fall from 63 to 48",
         Twenty({60, 70, 65, 55, 60, 64, 66, 61, 59, 65}, {40, 50, 45, 55, 48, 52, 47, 49, 46, 48}),
         {Kind::Fell, 20, 63, 48}},
        // 484 / 10 is 48.4.
        {"48 both times, once by rounding",
         Twenty({48, 48, 48, 48, 48, 48, 48, 48, 48, 48}, {52, 44, 48, 48, 48, 48, 48, 48, 48, 52}),
         {Kind::Same, 20, 48, 48}},
        {"halves away from zero", Twenty({0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 4}),
         {Kind::Fell, 20, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrendOf(c.games), c.trend);
    }

    // Only the last twenty count.
    std::vector<HistoryGame> games = Scores({1000, 1000, 1000, 1000, 1000});
    const std::vector<HistoryGame> rise = Twenty({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    games.insert(games.end(), rise.begin(), rise.end());
    // The count is of all 25 games, but the five scores of 1000 at the front enter neither mean.
    EXPECT_EQ(TrendOf(games), (HistoryTrend{Kind::Rose, 25, 1, 2}));
}

// Names are compared exactly: another case or a blank at the end makes another player, and the
// empty name is a player too. PlayersIn lists names in the order they first appear, and GamesOf
// keeps the games in their order.
TEST(HistoryFiguresTest, OnePlayersGamesAndEveryPlayerOnce)
{
    const std::vector<HistoryGame> games = {
        Game(1, 60, kEnded, "Иван"), Game(2, 60, kEnded, "Ann"),  Game(3, 60, kEnded, "иван"),
        Game(4, 60, kEnded, "Иван"), Game(5, 60, kEnded, "Ann "), Game(6, 60, kEnded, ""),
    };
    EXPECT_EQ(PlayersIn(games), (std::vector<std::string>{"Иван", "Ann", "иван", "Ann ", ""}));
    EXPECT_EQ(GamesOf(games, "Иван"), (std::vector<HistoryGame>{games[0], games[3]}));
    EXPECT_EQ(GamesOf(games, "Ann"), (std::vector<HistoryGame>{games[1]}));
    EXPECT_EQ(GamesOf(games, ""), (std::vector<HistoryGame>{games[5]}));
    EXPECT_TRUE(GamesOf(games, "Nobody").empty());
    EXPECT_TRUE(PlayersIn({}).empty());
}

} // namespace
} // namespace gemrow
