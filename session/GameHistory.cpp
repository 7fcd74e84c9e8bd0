// The history file's lines written and read, its times in ISO 8601, and the figures of a list of games.
#include "GameHistory.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <numeric>
#include <unordered_set>

namespace gemrow {

namespace {

// The header without its LF, so that HistoryKindOf also accepts a file that ends right after its
// first line.
constexpr std::string_view kHeaderLine = kHistoryHeader.substr(0, kHistoryHeader.size() - 1);
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD
constexpr int kFields = 8;
// In minutes: 840, the widest offset either way that IsValidLocalTime accepts and SystemLocalTime
// gives.
constexpr int kLongestOffset = 14 * 60;
constexpr std::int64_t kSecondsPerDay = 86400;

// Every fourth year except the centuries not divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, as it indexes the table unchecked; IsValidLocalTime tests it
// first for that reason.
int DaysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, counted in 400-year eras so that no
// table of months is walked.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day)
{
    // January and February count as the end of the year before, which puts the leap day last in
    // its year, where it shifts no other month.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are moved down first: January of year 0
    // becomes year -1, era -1, year 399 of that era.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 itself the era is 4 and the day of era 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

bool InRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence starting at `at`, or 0. Overlong forms, surrogates and code
// points past U+10FFFF are ill-formed.
std::size_t SequenceAt(std::string_view text, std::size_t at)
{
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
    // fall in none of the ranges.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    const std::size_t left = text.size() - at;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to 0, as do stray
    // continuation bytes. In each branch the length is tested before the later bytes are read.
    if (InRange(lead, 0xC2, 0xDF))
        return left >= 2 && InRange(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (InRange(lead, 0xE0, 0xEF)) {
        // After 0xE0 a second byte under 0xA0 would encode a code point below U+0800, an overlong
        // form; after 0xED one over 0x9F would be a surrogate.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return left >= 3 && InRange(byte(1), low, high) && InRange(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (InRange(lead, 0xF0, 0xF4)) {
        // The same for four bytes: 0xF0 needs at least 0x90 to reach U+10000, and 0xF4 at most
        // 0x8F to stay within U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return left >= 4 && InRange(byte(1), low, high) && InRange(byte(2), 0x80, 0xBF)
                       && InRange(byte(3), 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = SequenceAt(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Only digits: from_chars alone would take a minus sign for a signed type.
template <class Number>
std::optional<Number> ParseCount(std::string_view field)
{
    // An empty field is refused too, while leading zeros pass: "007" reads as 7.
    if (field.empty() || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // A number too large for its type is an error, not a wrapped value: 2147483648 is refused for
    // a 32-bit field.
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// Two or four digits at a fixed place of the time; -1 for anything else.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    // No bounds are checked here; ParseIsoTime has made sure of the text's 25 characters before it
    // calls.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Writes the field together with the tab after it, so it suits every figure but not the last field
// of a line.
template <class Number>
void AppendCount(std::string& line, Number value)
{
    char digits[24];
    // Below zero becomes 0 because ParseCount takes no sign. The longest 64-bit value has 19
    // digits, so the buffer cannot run out.
    const auto result = std::to_chars(std::begin(digits), std::end(digits), std::max<Number>(value, 0));
    line.append(digits, result.ptr);
    line += '\t';
}

void AppendName(std::string& line, std::string_view name)
{
    std::size_t written = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = SequenceAt(name, at);
        const std::string_view piece = length == 0 ? kReplacement : name.substr(at, length);
        // The limit counts bytes written, not read, so a replaced byte costs three. At 255 bytes a
        // two-byte character no longer fits and the name ends there, never inside a character.
        if (written + piece.size() > kHistoryNameLimit)
            break;
        // A raw tab would add a field and an LF would split the line, and ParseLine would then
        // refuse it.
        if (piece.size() == 1 && (piece[0] == '\t' || piece[0] == '\r' || piece[0] == '\n'))
            line += ' ';
        else
            line += piece;
        written += piece.size();
        // Only the bad byte itself is passed over, so the next one may start a good sequence: 0xC3
        // followed by 'A' gives U+FFFD and then 'A'.
        at += length == 0 ? 1 : length;
    }
}

std::optional<HistoryGame> ParseLine(std::string_view line)
{
    if (line.size() > kHistoryLineLimit)
        return std::nullopt;
    std::string_view fields[kFields];
    std::size_t start = 0;
    for (int i = 0; i < kFields; ++i) {
        const std::size_t tab = line.find('\t', start);
        const bool last = i == kFields - 1;
        // The last field runs to the line's end; a tab there is a ninth field, a missing one a seventh.
        if (last != (tab == std::string_view::npos))
            return std::nullopt;
        fields[i] = line.substr(start, last ? std::string_view::npos : tab - start);
        start = tab + 1;
    }

    HistoryGame game;
    // The field numbers follow the order in which HistoryLine appends them; the two must change
    // together.
    const auto ended = ParseIsoTime(fields[0]);
    const auto score = ParseCount<std::int32_t>(fields[2]);
    const auto playSeconds = ParseCount<std::int64_t>(fields[3]);
    const auto moves = ParseCount<std::int32_t>(fields[4]);
    const auto lines = ParseCount<std::int32_t>(fields[5]);
    const auto lineBalls = ParseCount<std::int32_t>(fields[6]);
    // The word must match exactly, so a line ending in CR LF is damaged: its last field is the
    // word with a CR.
    const auto end = EndKindOfWord(fields[7]);
    if (!ended || !score || !playSeconds || !moves || !lines || !lineBalls || !end || !IsUtf8(fields[1]))
        return std::nullopt;
    return HistoryGame{*ended, std::string(fields[1]), *score, *playSeconds, *moves, *lines, *lineBalls, *end};
}

// Halves away from zero, in whole numbers, so that a mean that is exactly a half is never a hair either side.
std::int32_t RoundedMean(std::int64_t sum, std::int64_t count)
{
    // Adding half the divisor before dividing rounds: a sum of 25 over 10 gives 60 / 20 = 3, and
    // 24 gives 58 / 20 = 2. A negative sum is rounded as its positive and negated, so -25 gives
    // -3. The count must be above zero.
    const std::int64_t rounded = sum >= 0 ? (2 * sum + count) / (2 * count) : -((-2 * sum + count) / (2 * count));
    return static_cast<std::int32_t>(rounded);
}

} // namespace

// These words are part of the file format: changing one makes the lines already written with it
// unreadable.
std::string_view EndKindWord(GameEnding kind)
{
    switch (kind) {
    case GameEnding::BoardFull: return "full";
    case GameEnding::EndCommand: return "ended";
    case GameEnding::DayOver: return "day";
    }
    return "full";
}

// Looks the word up through EndKindWord, so the spellings stand in one place; a new kind must
// still be added to this list to be read back.
std::optional<GameEnding> EndKindOfWord(std::string_view word)
{
    for (const GameEnding kind : {GameEnding::BoardFull, GameEnding::EndCommand, GameEnding::DayOver})
        if (word == EndKindWord(kind))
            return kind;
    return std::nullopt;
}

bool IsValidLocalTime(const LocalTime& t)
{
    // The order counts: the month is known to be in range before DaysInMonth uses it.
    return t.year >= 0 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1
           && t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0
           && t.minute <= 59 && t.second >= 0 && t.second <= 59 && t.offsetMinutes >= -kLongestOffset
           && t.offsetMinutes <= kLongestOffset;
}

std::int64_t UtcSeconds(const LocalTime& t)
{
    // Local time runs ahead of UTC by the offset, so it is taken away: 21:05:09+03:00 is 18:05:09
    // UTC.
    return DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second
           - std::int64_t{t.offsetMinutes} * 60;
}

LocalTime SystemLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return {};
    // A leap second would be a time the file refuses; it is the second before it.
    return {local.tm_year + 1900, local.tm_mon + 1,  local.tm_mday,
            local.tm_hour,        local.tm_min,      std::min(local.tm_sec, 59),
            std::clamp(static_cast<int>(local.tm_gmtoff / 60), -kLongestOffset, kLongestOffset)};
}

std::string FormatIsoTime(const LocalTime& t)
{
    // Hours and minutes come from the absolute value, as the sign is written once in front: -330
    // gives "-05:30". The wider type keeps the negation of the smallest int from overflowing.
    const long long offset = std::llabs(static_cast<long long>(t.offsetMinutes));
    // Even with every int at its longest the text takes 83 characters, so a time out of range is
    // not cut short.
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02lld:%02lld", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::optional<LocalTime> ParseIsoTime(std::string_view text)
{
    // 2026-12-17T21:05:09+03:00
    if (text.size() != 25 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || (text[19] != '+' && text[19] != '-') || text[22] != ':')
        return std::nullopt;
    // The offset's parts are checked here because their sum would hide a fault: a -1 for bad hours
    // with 30 minutes would come to -30, and +01:75 to 135, both within range.
    const int offsetHours = Digits(text, 20, 2);
    const int offsetMinutes = Digits(text, 23, 2);
    if (offsetHours < 0 || offsetMinutes < 0 || offsetMinutes > 59)
        return std::nullopt;
    const int offset = offsetHours * 60 + offsetMinutes;
    if (text[19] == '-' && offset == 0)
        return std::nullopt;
    // A -1 from Digits needs no test of its own: it lies below the lowest year, month, day, hour,
    // minute and second that IsValidLocalTime accepts.
    const LocalTime time{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                         Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2),
                         text[19] == '-' ? -offset : offset};
    if (!IsValidLocalTime(time))
        return std::nullopt;
    return time;
}

std::string HistoryLine(const HistoryGame& game)
{
    std::string line;
    line.reserve(128);
    line += FormatIsoTime(game.ended);
    line += '\t';
    // At its cut length of 256 bytes, with every figure at its longest, the line is 353 bytes,
    // within what ParseLine accepts.
    AppendName(line, game.player);
    line += '\t';
    AppendCount(line, game.score);
    AppendCount(line, game.playSeconds);
    AppendCount(line, game.moves);
    AppendCount(line, game.lines);
    AppendCount(line, game.lineBalls);
    line += EndKindWord(game.end);
    line += '\n';
    return line;
}

HistoryFileKind HistoryKindOf(std::string_view start)
{
    if (start.empty())
        return HistoryFileKind::Empty;
    // A header ending in CR LF matches neither form, so such a file counts as another version's.
    return start.starts_with(kHistoryHeader) || start == kHeaderLine ? HistoryFileKind::Ours
                                                                      : HistoryFileKind::OtherVersion;
}

HistoryContent ParseHistory(std::string_view bytes)
{
    HistoryContent content;
    content.kind = HistoryKindOf(bytes);
    if (content.kind != HistoryFileKind::Ours)
        return content;
    content.games.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    for (std::size_t at = std::min(kHistoryHeader.size(), bytes.size()); at < bytes.size();) {
        // Without a further LF, find gives npos, the largest value, and the minimum takes the end
        // of the bytes. A blank line between games is a line of one field and is counted as
        // skipped.
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        if (auto game = ParseLine(bytes.substr(at, end - at)))
            content.games.push_back(std::move(*game));
        else
            ++content.skipped;
        at = end + 1;
    }
    return content;
}

HistoryFigures FiguresOf(const std::vector<HistoryGame>& games, const LocalTime& now)
{
    HistoryFigures figures;
    figures.games = games.size();
    // The rest needs at least one game: it divides by the count and dereferences the largest
    // score.
    if (games.empty())
        return figures;

    std::vector<std::int32_t> scores;
    scores.reserve(games.size());
    std::int64_t points = 0;
    std::int64_t seconds = 0;
    const std::int64_t nowUtc = UtcSeconds(now);
    for (const HistoryGame& game : games) {
        scores.push_back(game.score);
        points += game.score;
        // No file holds a play time this long; the bound keeps the sum from overflowing.
        seconds += std::clamp<std::int64_t>(game.playSeconds, 0, std::numeric_limits<std::int32_t>::max());
        const std::int64_t ago = nowUtc - UtcSeconds(game.ended);
        // A game dated after now gives a negative difference and is left out, as is one exactly
        // 604800 seconds old.
        if (ago >= 0 && ago < 7 * kSecondsPerDay)
            ++figures.lastSevenDays;
    }
    const double count = static_cast<double>(games.size());
    figures.best = *std::max_element(scores.begin(), scores.end());
    figures.averageScore = static_cast<double>(points) / count;
    figures.averagePlaySeconds = static_cast<double>(seconds) / count;
    figures.pointsPerMinute = seconds > 0 ? static_cast<double>(points) * 60.0 / static_cast<double>(seconds) : 0.0;

    const auto middle = scores.begin() + static_cast<std::ptrdiff_t>(scores.size() / 2);
    // Puts the score of the middle rank in its place with none larger before it, without a full
    // sort. The scores are a copy, so the games keep their order.
    std::nth_element(scores.begin(), middle, scores.end());
    figures.medianScore = *middle;
    // For an even count that is the upper of the middle two, and the lower is the largest before
    // it: 10, 40, 20, 30 give 30 and 20, so 25.
    if (scores.size() % 2 == 0)
        figures.medianScore = (figures.medianScore + *std::max_element(scores.begin(), middle)) / 2.0;
    return figures;
}

std::vector<double> RollingMean(const std::vector<HistoryGame>& games, std::size_t window)
{
    window = std::max<std::size_t>(window, 1);
    std::vector<double> means;
    means.reserve(games.size());
    // The sum stays in whole numbers, so adding and removing scores leaves no rounding error
    // however long the list.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        sum += games[i].score;
        if (i >= window)
            sum -= games[i - window].score;
        // The first games divide by as many as there are so far. With a window of 3, scores 1, 2,
        // 3, 4 give 1, 1.5, 2, 3.
        means.push_back(static_cast<double>(sum) / static_cast<double>(std::min(i + 1, window)));
    }
    return means;
}

HistoryTrend TrendOf(const std::vector<HistoryGame>& games)
{
    HistoryTrend trend;
    trend.games = games.size();
    // Also keeps the iterators below inside the list, as they step back twenty games from its end.
    if (games.size() < 2 * kTrendGames)
        return trend;
    const auto sumOf = [](auto first, auto last) {
        // The 64-bit start value sets the type of the whole sum, which could overflow in 32 bits.
        return std::accumulate(first, last, std::int64_t{0},
                               [](std::int64_t sum, const HistoryGame& game) { return sum + game.score; });
    };
    constexpr auto kTen = static_cast<std::ptrdiff_t>(kTrendGames);
    const auto last = games.end();
    // Of 25 games, those at 5 to 14 are the ones before and those at 15 to 24 the ones after;
    // older games play no part.
    const auto split = last - kTen;
    trend.before = RoundedMean(sumOf(split - kTen, split), kTrendGames);
    trend.after = RoundedMean(sumOf(split, last), kTrendGames);
    // Means of 120.2 and 120.4 both round to 120 and count as Same, so the kind agrees with the
    // two numbers given.
    trend.kind = trend.after > trend.before   ? HistoryTrend::Kind::Rose
                 : trend.after < trend.before ? HistoryTrend::Kind::Fell
                                              : HistoryTrend::Kind::Same;
    return trend;
}

std::vector<HistoryGame> GamesOf(const std::vector<HistoryGame>& games, std::string_view player)
{
    std::vector<HistoryGame> theirs;
    std::copy_if(games.begin(), games.end(), std::back_inserter(theirs),
                 [player](const HistoryGame& game) { return game.player == player; });
    return theirs;
}

std::vector<std::string> PlayersIn(const std::vector<HistoryGame>& games)
{
    std::vector<std::string> players;
    // The views point into the names held by games, which stay put during the loop; views into
    // players could dangle when that vector grows.
    std::unordered_set<std::string_view> seen;
    for (const HistoryGame& game : games)
        if (seen.insert(game.player).second)
            players.push_back(game.player);
    return players;
}

} // namespace gemrow
