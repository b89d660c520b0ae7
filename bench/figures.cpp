// The data-and-model figure of the largest data set, with error bars in x
// and y, drawn into the picture of a graph window as on the screen.
#include <benchmark/benchmark.h>


#include <cmath>

#include "analysis/model_choice.h"
#include "graphfiles/draw_figure.h"
#include "graphfiles/figure_plan.h"
#include "graphics/velt_cls.h"
#include "offscreen_benchmark_main.h"
#include "platform/qt/graph_window.h"
#include "platform/sound.h"
#include "shell/menu_state.h"
#include "shell/message_box.h"
#include "state/data_set.h"
#include "state/run_state.h"

namespace {

// These are the points of the largest data set, each with an error in x and in y.
constexpr int kPoints = 16383;

// Answers every message with 1 without showing it, so that no pass waits for a user.
class SilentBox : public MessageBox {
public:
    int GetMsg(const MsgCall&) override { return 1; }
    void PlainMsg(const std::string&, const std::string&) override {}
};

class SilentSound : public Sound {
public:
    void Tone(int, int) override {}
    void Beep() override {}
};

// Builds the state after a data set is read and a model accepted; the resizes must cover indices 1
// to kPoints, which the loop writes.
RunState LargeDataSet()
{
    RunState state;
    InitFunCatalog(state.Cat);
    state.DatOk = true;
    state.DatFile = "/dati/GRANDE.DAT";
    DataSet& data = state.Data;
    data.NDat = kPoints;
    ResizeDataArrays(data, kPoints);
    ResizeModelCurve(state.Curve, kPoints);
    data.DatHasDx = true;
    for (int i = 1; i <= kPoints; ++i) {
        data.DatX[i] = i * 0.01;
        data.DatY[i] = 2 * data.DatX[i] + 1 + 0.3 * std::sin(i * 0.7);
        data.DatDx[i] = 0.004;
        data.DatDy[i] = 0.2;
    }
    data.DatLegX = "Tempo (s)";
    data.DatLegY = "Posizione (m)";
    MenuState menus;
    OpenModelChoice(state.Mod);
    ShowComposedPreview(state.Cat, state.Mod, 1, 0);
    AcceptComposedFunction(state, menus);
    state.Par.ParVal[1] = 2;
    state.Par.ParVal[2] = 1;
    return state;
}

void DataAndModelFigureOnGraphWindow(benchmark::State& bench)
{
    RunState state = LargeDataSet();
    SilentBox box;
    SilentSound sound;
    GraphWindow window;
    for (auto _ : bench) {
        // The plan is made on every pass, so its cost is timed together with the drawing.
        const std::optional<FigurePlan> plan = PlanFigure(state, box, sound, 2);
        VeltCls dev;
        benchmark::DoNotOptimize(DrawFigure(dev, window, state, *plan));
    }
    // Items are points, so the rate reads as points per second.
    bench.SetItemsProcessed(bench.iterations() * kPoints);
}
BENCHMARK(DataAndModelFigureOnGraphWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
