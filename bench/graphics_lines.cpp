// The engine work behind a figure: a dashed model curve of many short
// segments, typeset tick labels and titles, the curve's spline, and the
// flood fill of an area as large as a graph window.
#include <benchmark/benchmark.h>

#include <cmath>

#include "graphics/cubic_spline.h"
#include "graphics/dash_walk.h"
#include "graphics/velt_text_layout.h"
#include "platform/flood_fill.h"

namespace {

void BM_DashWalkManySegments(benchmark::State& state)
{
    const std::string fresh{1, 75, 45, 15, 45};
    for (auto _ : state) {
        std::string pattern = fresh;
        int pieces = 0;
        for (int i = 0; i < 1000; ++i)
            DashWalk(pattern, 20 + i % 37, [&](double, double) { ++pieces; });
        benchmark::DoNotOptimize(pieces);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DashWalkManySegments);

void BM_VeltTypeset(benchmark::State& state)
{
    LenLettTable widths{};
    for (auto& font : widths)
        font.fill(120);
    const std::string texts[] = {"10^{-2}", "R_{ext} (k\\\\W)", "\\\\c^2/\\\\n = 1.05", "Tensione (V)"};
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(VeltTypeset(text, widths, 120, 190));
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_VeltTypeset);

void BM_SplineOfAModelCurve(benchmark::State& state)
{
    std::vector<double> x(500), y(500);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = 2.0 * static_cast<double>(i);
        y[i] = 300 + 200 * std::sin(0.02 * static_cast<double>(i));
    }
    std::vector<double> y2, c1, c2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VeltSpline(x, y, kNaturalEnd, kNaturalEnd, y2));
        VeltBezierCtrl(x, y, y2, c1, c2);
        benchmark::DoNotOptimize(c1.data());
    }
}
BENCHMARK(BM_SplineOfAModelCurve);

void BM_FloodSpansOfAWindow(benchmark::State& state)
{
    // A ring across a window of 1100 x 780 pixels; the fill covers its inside.
    const int width = 1100;
    const int height = 780;
    const auto isBorder = [](int x, int y) {
        const double r = std::hypot(x - 550.0, y - 390.0);
        return r > 370 && r < 373;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(FloodSpans({0, 0, width, height}, 550, 390, isBorder));
}
BENCHMARK(BM_FloodSpansOfAWindow);

}  // namespace
