// Reading a game history of 100,000 games from a file, and the history window's figures of them.
#include "HistoryFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace gemrow {
namespace {

constexpr int kGames = 100'000;

// Deterministic, so each run measures the same data. Days stop at 28, which makes every date valid
// in any month. For i = 13 the game ends on 14 February at 13:13:31, is Ann's, scores 481 and has
// 13 lines with 65 balls.
std::vector<HistoryGame> Games()
{
    std::vector<HistoryGame> games;
    games.reserve(kGames);
    const char* const players[] = {"Иван Петров", "Ann", "Абвгдеёжзийклмнопрст"};
    for (int i = 0; i < kGames; ++i)
        games.push_back({LocalTime{2026, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i * 7) % 60, 180},
                         players[i % 3], (i * 37) % 2000, 60 + i % 3000, 20 + i % 400, i % 30, (i % 30) * 5,
                         static_cast<GameEnding>(i % 3)});
    return games;
}

// Builds and writes the file before the loop, so only reading and parsing are timed.
void BM_ReadHistoryFile(benchmark::State& bench)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gemrow.history"));
    std::string text(kHistoryHeader);
    for (const HistoryGame& game : Games())
        text += HistoryLine(game);
    QFile file(path);
    const auto size = static_cast<qint64>(text.size());
    // A short write counts as a failure too, since a cut file would hold fewer games.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size) {
        bench.SkipWithError("the file could not be written");
        return;
    }
    // QFile buffers its writes; closing flushes them, so the reads by path below find the whole
    // file.
    file.close();
    for (auto _ : bench) {
        const HistoryFileContent read = ReadHistoryFile(path);
        // Checked on every pass, so a time is never reported for a partial read.
        if (read.content.games.size() != kGames || read.content.skipped != 0) {
            bench.SkipWithError("not every game was read");
            return;
        }
        benchmark::DoNotOptimize(read.content.games.data());
    }
    bench.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadHistoryFile)->Unit(benchmark::kMillisecond);

void BM_FiguresOfAHundredThousandGames(benchmark::State& bench)
{
    const std::vector<HistoryGame> games = Games();
    // Later than every generated game, the last of which falls on 28 December.
    const LocalTime now{2026, 12, 31, 12, 0, 0, 180};
    // One pass makes all four results, so the time reported is their sum.
    for (auto _ : bench) {
        benchmark::DoNotOptimize(FiguresOf(games, now));
        benchmark::DoNotOptimize(RollingMean(games).data());
        benchmark::DoNotOptimize(TrendOf(games));
        benchmark::DoNotOptimize(PlayersIn(games).data());
    }
}
BENCHMARK(BM_FiguresOfAHundredThousandGames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gemrow
BENCHMARK_MAIN();
