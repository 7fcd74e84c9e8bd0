// What drawing the pictures costs: the game draws all 31 for the screen's ratio at start-up, within about
// 5 ms; the desktop icon sizes are drawn once by the asset tool.
#include "art/Icon.h"
#include "art/Pictures.h"

#include <benchmark/benchmark.h>

namespace {

// The ratio in hundredths, since benchmark arguments are whole numbers.
void BM_DrawAllPictures(benchmark::State& bench)
{
    const double ratio = bench.range(0) / 100.0;
    for (auto _ : bench)
        benchmark::DoNotOptimize(art::DrawPictures(ratio));
}
BENCHMARK(BM_DrawAllPictures)->Arg(100)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

// Drawing by name, one at a time, for a caller that needs a few.
void BM_DrawOneBall(benchmark::State& bench)
{
    const double ratio = bench.range(0) / 100.0;
    for (auto _ : bench)
        benchmark::DoNotOptimize(art::DrawPicture("CurrBlue", ratio));
}
BENCHMARK(BM_DrawOneBall)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DrawIcon(benchmark::State& bench)
{
    const int size = static_cast<int>(bench.range(0));
    for (auto _ : bench)
        benchmark::DoNotOptimize(art::DrawIcon(size));
}
BENCHMARK(BM_DrawIcon)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
