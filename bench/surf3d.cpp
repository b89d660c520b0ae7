// Drawing a surface of 100 x 100 grid points, shaded and banded by 10 levels,
// into the picture of a graph window, as a figure on the screen is drawn.
// The same surface is also drawn on a backend that paints nothing, to tell
// the geometry from the painting.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "graphics/velt_cls.h"
#include "offscreen_benchmark_main.h"
#include "platform/qt/graph_window.h"

namespace {

// Heights fills indices 1 to kSide on both axes, and Surf3D is given kSide for both grid
// dimensions.
constexpr int kSide = 100;
// Levels yields kLevels values and LevelColours one more, matching the counts kLevels and kLevels
// + 1 passed to Surf3D.
constexpr int kLevels = 10;

// A cosine-modulated Gaussian bump over a plane tilted in y: i and j run from 1 to 100, giving x
// and y from about -3.3 to 3.3, centred between 50 and 51. Heights reach about 4 near the centre
// and fall to about -1 along the j = 1 edge.
HeightGrid Heights()
{
    HeightGrid z(kSide, kSide);
    for (int j = 1; j <= kSide; ++j) {
        for (int i = 1; i <= kSide; ++i) {
            const double x = (i - 50.5) / 15, y = (j - 50.5) / 15;
            z(i, j) = float(4 * std::exp(-(x * x + y * y) / 4) * std::cos(x) + 0.3 * y);
        }
    }
    return z;
}

// Evenly spaced 0.55 apart, from -1.5 up to 3.45, so the first level lies below every height.
std::vector<float> Levels()
{
    std::vector<float> levels;
    for (int k = 0; k < kLevels; ++k)
        levels.push_back(-1.5f + 0.55f * float(k));
    return levels;
}

// The loop includes k = kLevels, giving 11 colours. Hue falls linearly from 0.7 at k = 0 to 0 at k
// = 10, with the other two components fixed.
std::vector<Hsb> LevelColours()
{
    std::vector<Hsb> colours;
    for (int k = 0; k <= kLevels; ++k)
        colours.push_back({0.7f * float(kLevels - k) / kLevels, 1, 0.5f});
    return colours;
}

// Starts a graph on the surface and draws the surface again and again.
void Draw(benchmark::State& state, GraphBackend& surface)
{
    VeltCls dev;
    // On a failed start this returns before the timing loop, so no iteration runs on an unstarted
    // graph.
    if (!dev.VeltGrStr(surface, "LANDSCAPE", 2)) {
        state.SkipWithError("the graph did not start");
        return;
    }
    // The grid, levels and colours are built once, outside the loop, so only the Surf3D calls are
    // timed.
    const HeightGrid z = Heights();
    const std::vector<float> levels = Levels();
    const std::vector<Hsb> colours = LevelColours();
    for (auto _ : state) {
        const Surf3DStatus status =
            dev.Surf3D(14, 10, 55, 35, 14, 14, 5, z, kSide, kSide, true, true, {0.6f, 1, 0.5f}, levels, kLevels,
                       colours, kLevels + 1);
        benchmark::DoNotOptimize(status);
    }
}

void SurfaceOnGraphWindow(benchmark::State& state)
{
    GraphWindow window;
    Draw(state, window);
}
BENCHMARK(SurfaceOnGraphWindow)->Unit(benchmark::kMillisecond);

// A surface that takes every call and paints nothing.
class NoPaint : public GraphBackend {
public:
    bool IsPrinter() const override { return false; }
    PageCm PrintableArea() const override { return {19, 27.7}; }
    bool Start(const GraphStart&) override { return true; }
    // The second pair is 15 times the first: 1047 × 15 = 15705 and 756 × 15 = 11340.
    SurfaceSize Surface() const override { return {1047, 756, 15705, 11340}; }
    // The setters store their values so the matching getters return what the drawing code last
    // set.
    void SetForeColor(RgbColor c) override { fore_ = c; }
    void SetFillColor(RgbColor c) override { fill_ = c; }
    void SetFillStyle(int s) override { style_ = s; }
    void SetLine(int, int) override {}
    RgbColor ForeColor() const override { return fore_; }
    RgbColor FillColor() const override { return fill_; }
    int FillStyle() const override { return style_; }
    int LineWidth() const override { return 1; }
    int LineStyle() const override { return 0; }
    void SetClip(const PixelRect&) override {}
    void Line(PixelPoint, PixelPoint) override {}
    void Lines(const std::vector<PixelPoint>&) override {}
    // Keeps the point data observed, so the work of building the vector is not optimised away.
    void Polyline(const std::vector<PixelPoint>& p) override { benchmark::DoNotOptimize(p.data()); }
    void PolyBezier(const std::vector<PixelPoint>&) override {}
    void Path(const std::vector<PixelPoint>& p, PathPaint) override { benchmark::DoNotOptimize(p.data()); }
    void FillSolid(const std::vector<PixelPoint>&, RgbColor) override {}
    void Circle(PixelPoint, double) override {}
    void Circles(const std::vector<PixelPoint>&, double) override {}
    bool FloodFill(PixelPoint, RgbColor) override { return false; }
    void Text(PixelPoint, const std::string&, const GraphFont&, double) override {}
    PixelPoint TextSize(const std::string&, const GraphFont&) const override { return {}; }
    double TextAscent(const GraphFont&) const override { return 0; }
    CharWidthTable CharWidths(const GraphFont&) const override { return {}; }
    void Clear() override {}
    void Refresh() override {}
    void Hide() override {}
    void Show() override {}
    bool PrintPicture(bool) override { return true; }
    bool EndDocument() override { return true; }

private:
    // These are returned by the getters before any setter has been called.
    RgbColor fore_ = 0, fill_ = 0;
    int style_ = 1;
};

void SurfaceGeometryOnly(benchmark::State& state)
{
    NoPaint surface;
    Draw(state, surface);
}
BENCHMARK(SurfaceGeometryOnly)->Unit(benchmark::kMillisecond);

}  // namespace

// GraphWindow needs a QApplication; RunOffscreenBenchmarks creates one before running the
// benchmarks.
int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
