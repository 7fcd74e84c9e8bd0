// Fuzz target: any bytes as the game history file, read, its games written again and read back, a game added,
// and the window's figures taken.
#include "FuzzSupport.h"
#include "GameHistory.h"
#include "HistoryFile.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace gemrow::fuzz {
namespace {

// The lines after the header: an unended last line counts, the empty one after the last LF does not.
std::size_t LinesAfterHeader(std::string_view text)
{
    const std::string_view body = text.substr(std::min(kHistoryHeader.size(), text.size()));
    return static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'))
           + (!body.empty() && body.back() != '\n');
}

// Written again, every game gives a line the reader takes, and the same game but for its name's spaces.
void CheckWrittenAgain(const std::vector<HistoryGame>& games)
{
    std::string again(kHistoryHeader);
    for (const HistoryGame& game : games) {
        FUZZ_CHECK(IsValidLocalTime(game.ended));
        const std::string line = HistoryLine(game);
        FUZZ_CHECK(line.size() <= kHistoryLineLimit + 1);
        again += line;
    }
    const HistoryContent reread = ParseHistory(again);
    FUZZ_CHECK(reread.kind == HistoryFileKind::Ours);
    FUZZ_CHECK(reread.skipped == 0);
    FUZZ_CHECK(reread.games.size() == games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        HistoryGame same = reread.games[i];
        same.player = games[i].player;
        FUZZ_CHECK(same == games[i]);
        FUZZ_CHECK(HistoryLine(reread.games[i]) == HistoryLine(games[i]));
    }
}

void CheckFigures(const std::vector<HistoryGame>& games)
{
    const HistoryFigures figures = FiguresOf(games, SystemLocalTime());
    FUZZ_CHECK(figures.games == games.size());
    FUZZ_CHECK(figures.lastSevenDays <= games.size());
    for (const HistoryGame& game : games)
        FUZZ_CHECK(game.score >= 0 && game.score <= figures.best);
    FUZZ_CHECK(figures.medianScore >= 0.0 && figures.medianScore <= figures.best);
    FUZZ_CHECK(figures.averageScore >= 0.0 && figures.averageScore <= figures.best);
    FUZZ_CHECK(figures.pointsPerMinute >= 0.0);
    const std::vector<double> means = RollingMean(games);
    FUZZ_CHECK(means.size() == games.size());
    for (const double mean : means)
        FUZZ_CHECK(mean >= 0.0 && mean <= figures.best);
    const HistoryTrend trend = TrendOf(games);
    FUZZ_CHECK(trend.games == games.size());
    FUZZ_CHECK((trend.kind == HistoryTrend::Kind::FewGames) == (games.size() < 2 * kTrendGames));

    std::size_t theirs = 0;
    for (const std::string& player : PlayersIn(games))
        theirs += GamesOf(games, player).size();
    FUZZ_CHECK(theirs == games.size());
}

} // namespace

void TestOneInput(QByteArrayView bytes)
{
    const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
    const HistoryContent content = ParseHistory(text);
    FUZZ_CHECK(content.kind == HistoryKindOf(text.substr(0, std::min(kHistoryHeader.size(), text.size()))));
    if (content.kind == HistoryFileKind::Ours)
        FUZZ_CHECK(content.games.size() + content.skipped == LinesAfterHeader(text));
    else
        FUZZ_CHECK(content.games.empty() && content.skipped == 0);
    CheckWrittenAgain(content.games);
    CheckFigures(content.games);

    // On disk, the file reads as its bytes do, and a game is added to it or it is left alone.
    const QString path = ScratchFile("gemrow.history");
    WriteFile(path, bytes);
    const HistoryFileContent read = ReadHistoryFile(path);
    FUZZ_CHECK(!read.readFailed);
    FUZZ_CHECK(read.content.games == content.games && read.content.skipped == content.skipped);

    const HistoryGame game{LocalTime{2026, 12, 17, 21, 5, 9, 180}, "Иван", 120, 754, 61, 5, 27, GameEnding::BoardFull};
    const HistoryWrite written = AppendToHistory(path, game);
    const QByteArray after = ReadFile(path);
    if (content.kind == HistoryFileKind::OtherVersion) {
        FUZZ_CHECK(written == HistoryWrite::OtherVersion);
        FUZZ_CHECK(after == bytes);
        return;
    }
    FUZZ_CHECK(written == HistoryWrite::Written);
    FUZZ_CHECK(after.startsWith(bytes));
    const HistoryContent added = ParseHistory(std::string_view(after.constData(), static_cast<std::size_t>(after.size())));
    FUZZ_CHECK(added.skipped == content.skipped);
    FUZZ_CHECK(added.games.size() == content.games.size() + 1);
    FUZZ_CHECK(std::equal(content.games.begin(), content.games.end(), added.games.begin()));
    FUZZ_CHECK(added.games.back() == game);
}

} // namespace gemrow::fuzz
