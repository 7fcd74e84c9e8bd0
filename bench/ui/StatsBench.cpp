// The statistics dialog over a long history, in the window benchmarks' program: 10,000 games of three players read from the file, made into the
// figures, the pictures and the table of the current player, and painted offscreen, as the window does each time
// it opens.
#include "HistoryFile.h"
#include "NullServices.h"
#include "TFormStats.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <random>

namespace {

constexpr int kGames = 10'000;

// The benchmark's window asks nothing and reports nothing.
class NoMessages final : public gemrow::MessageBoxes {
public:
    void Show(gemrow::MessageKind, const QString&, const QString&) override {}
    bool Confirm(const QString&, const QString&) override { return false; }
};

QString SampleHistory(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("gemrow.history"));
    std::mt19937 random(10000);
    const char* const names[] = {"Ann", "Bob", "Инкогнито"};
    std::string text(gemrow::kHistoryHeader);
    for (int i = 0; i < kGames; ++i) {
        gemrow::HistoryGame game;
        game.ended = {2020 + i / 2000, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i * 7) % 60, 180};
        game.player = names[i % 3];
        game.score = std::uniform_int_distribution<int>(0, 300)(random);
        game.playSeconds = 300 + game.score * 8;
        game.moves = 40 + game.score / 2;
        game.lines = game.score / 6;
        game.lineBalls = game.lines * 5;
        text += gemrow::HistoryLine(game);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
        return {};
    return path;
}

void BM_StatisticsOpenAndPaint(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = SampleHistory(folder);
    if (path.isEmpty()) {
        state.SkipWithError("no sample history");
        return;
    }
    gemrow::GameState game;
    game.PlayerName = gemrow::PlayerNameText::FromBytes("Ann");
    gemrow::NullServices system;
    NoMessages messages;
    for (auto _ : state) {
        TFormStats dialog(game, system, gemrow::PlayerFile(path), messages);
        dialog.show();
        QImage image(dialog.size(), QImage::Format_ARGB32_Premultiplied);
        dialog.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        dialog.hide();
    }
}
BENCHMARK(BM_StatisticsOpenAndPaint)->Unit(benchmark::kMillisecond);

} // namespace
