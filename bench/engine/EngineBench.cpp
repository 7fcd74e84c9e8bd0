// The engine's costly paths: the flood along the longest corridor, one scan of a full board, whole games.
#include "BoardText.h"
#include "RandomPlayer.h"
#include "RecordingServices.h"

#include <benchmark/benchmark.h>

namespace gemrow::test {
namespace {

// The free cells wind back and forth across the board: the ball at the top left is 48 steps from the
// bottom right, so the flood needs 49 sweeps that each find one new cell.
constexpr std::string_view kCorridor = R"(
    1 . . . . . . . .
    3 4 5 6 7 1 2 3 .
    . . . . . . . . .
    . 1 2 3 4 5 6 7 1
    . . . . . . . . .
    4 5 6 7 1 2 3 4 .
    . . . . . . . . .
    . 7 1 2 3 4 5 6 7
    . . . . . . . . .
)";

// 78 balls and no run of five; the three free cells are announced.
constexpr std::string_view kFullNoRun = R"(
    a 2 3 4 5 6 7 1 2
    3 4 5 6 7 1 2 3 4
    5 6 7 1 2 3 4 5 6
    7 1 2 3 4 5 6 7 1
    2 3 4 5 6 7 a 2 3
    4 5 6 7 1 2 3 4 5
    6 7 1 2 3 4 5 6 7
    1 2 3 4 5 6 7 1 2
    3 4 5 6 7 1 2 3 d
)";

void BM_FloodCorridor(benchmark::State& bench)
{
    GameState st;
    QuietServices ws(1);
    Engine engine(st, ws, ws);
    const Grid board = ParseBoard(kCorridor);
    st.NextPos.fill(CellPos{kBoardSize, kBoardSize});
    st.AnimateMove = bench.range(0) != 0;
    for (auto _ : bench) {
        st.Field = board; // the move changes it; 324 bytes against 49 sweeps
        st.Selected = true;
        st.SelCol = st.SelRow = 0;
        st.DestCol = st.DestRow = 8;
        benchmark::DoNotOptimize(engine.FindPathAndMove());
    }
    if (st.WaveField[8][8] != -48)
        bench.SkipWithError("the corridor is not 48 steps long");
}
BENCHMARK(BM_FloodCorridor)->ArgName("animated")->Arg(0)->Arg(1);

void BM_ScanFullBoardWithoutLine(benchmark::State& bench)
{
    GameState st;
    QuietServices ws(1);
    Engine engine(st, ws, ws);
    st.Field = ParseBoard(kFullNoRun);
    st.NextPos = {CellPos{0, 0}, CellPos{6, 4}, CellPos{8, 8}};
    st.NextColors = {1, 1, 4};
    for (auto _ : bench)
        benchmark::DoNotOptimize(engine.RemoveLines());
}
BENCHMARK(BM_ScanFullBoardWithoutLine);

// Random play with the occasional strip click and undo, animations off, services that do nothing.
void BM_WholeGames(benchmark::State& bench)
{
    unsigned seed = 0;
    std::int64_t actions = 0;
    for (auto _ : bench) {
        GameState st;
        QuietServices ws(seed);
        Engine engine(st, ws, ws);
        RandomPlayer player(st, engine, seed + 7);
        actions += player.PlayGame(10000);
        ++seed;
    }
    bench.SetItemsProcessed(bench.iterations());
    bench.counters["actions per game"] =
        benchmark::Counter(static_cast<double>(actions) / static_cast<double>(bench.iterations()));
}
BENCHMARK(BM_WholeGames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gemrow::test

BENCHMARK_MAIN();
