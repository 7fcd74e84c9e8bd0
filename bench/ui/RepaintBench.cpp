// A full repaint of the 81 board cells: into an image, and as the synchronous repaint the animations use.
#include "DesktopHost.h"
#include "DrawGrid.h"
#include "Forms.h"
#include "GamePaths.h"
#include "MainWindowParts.h"
#include "TFormMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

using gemrow::DrawGrid;

namespace {

// A busy position: every kind of cell the board can show, the selection and a path.
void FillBoard(gemrow::GameState& state)
{
    state.StartPlaying();
    for (int col = 0; col < gemrow::kBoardSize; ++col) {
        for (int row = 0; row < gemrow::kBoardSize; ++row) {
            const int kind = (col * 9 + row) % 4;
            const int color = (col + 2 * row) % 7 + 1;
            state.Field[col][row] = kind == 0 ? 0 : kind == 1 ? color : kind == 2 ? 20 + color : -(col + 1);
        }
    }
    state.Field[4][4] = 3;
    state.Selected = true;
    state.SelCol = 4;
    state.SelRow = 4;
    state.NextColors = {1, 4, 7};
}

// The desktop's own services: nothing the benchmarks run asks for them beyond the window's creation.
gemrow::HostServices Host()
{
    static gemrow::DesktopHost host(gemrow::ThisProgramPaths());
    return host.Services();
}

TFormMain& Window()
{
    static TFormMain* window = [] {
        auto* w = new TFormMain(Host(), gemrow::FormDialogs());
        FillBoard(w->state());
        return w;
    }();
    return *window;
}

void BM_BoardRenderToImage(benchmark::State& state)
{
    DrawGrid* grid = gemrow::test::FindMainWindowParts(Window()).DrawGridGameField;
    QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BoardRenderToImage)->Unit(benchmark::kMicrosecond);

// The same at a device pixel ratio of 2: the pictures drawn for that ratio, one device pixel for one.
void BM_BoardRenderToImageAtRatio2(benchmark::State& state)
{
    DrawGrid* grid = gemrow::test::FindMainWindowParts(Window()).DrawGridGameField;
    QImage image(grid->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    for (auto _ : state) {
        grid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BoardRenderToImageAtRatio2)->Unit(benchmark::kMicrosecond);

// What a first paint at a new ratio costs: the empty board and strip of a fresh window, whose pictures are drawn
// for that ratio as the cells first show them.
void BM_FirstPaintAtANewRatio(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = new TFormMain(Host(), gemrow::FormDialogs());
        const gemrow::test::MainWindowParts parts = gemrow::test::FindMainWindowParts(*window);
        DrawGrid* board = parts.DrawGridGameField;
        DrawGrid* strip = parts.DrawGridNextBalls;
        QImage boardImage(board->size() * 2, QImage::Format_ARGB32_Premultiplied);
        boardImage.setDevicePixelRatio(2.0);
        QImage stripImage(strip->size() * 2, QImage::Format_ARGB32_Premultiplied);
        stripImage.setDevicePixelRatio(2.0);
        state.ResumeTiming();
        board->render(&boardImage);
        strip->render(&stripImage);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintAtANewRatio)->Unit(benchmark::kMicrosecond);

void BM_BoardRepaintShown(benchmark::State& state)
{
    TFormMain& window = Window();
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        window.RepaintGameField();
}
BENCHMARK(BM_BoardRepaintShown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
