// The error propagation of a 3-parameter model: derivatives, 10000 Monte
// Carlo samples and the 100 refreshes of the report, drawn on the output
// window offscreen; and the same run on a recording surface, to show what
// the drawing costs.
#include <benchmark/benchmark.h>


#include "bench_fixtures.h"
#include "analysis/model_choice.h"
#include "analysis/propagate_errors.h"
#include "app/input_form_continuation.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "fakes/fake_sound.h"
#include "offscreen_benchmark_main.h"
#include "platform/program_launcher.h"
#include "shell/menu_state.h"
#include "shell/qt/frm_out.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

namespace {

class NoLauncher : public ProgramLauncher {
public:
    bool Start(const std::string&) override { return false; }
};

// y = a·x² + b·x + c with errors on x and every parameter.
void QuadraticModel(RunState& state)
{
    InitFunCatalog(state.Cat);
    MenuState menus;
    OpenModelChoice(state.Mod);
    ShowComposedPreview(state.Cat, state.Mod, 2, 0);
    AcceptComposedFunction(state, menus);
    state.Par.ParVal = {1.5, 2, -3, 4, 0, 0};
    state.Par.ParErr = {0.01, 0.05, -0.1, 0.2, 0, 0};
}

void Propagation(benchmark::State& bench, OutputWindow& out, RunState& state)
{
    QuadraticModel(state);
    FakeMessageBox box;
    NoDialog dialog;
    FakeSound sound;
    NoLauncher launcher;
    FakeInputForm form;
    ShellServices services{box, out, dialog, sound, launcher, form, RunInputFormContinuation};
    FakeMainWindow main(state);
    for (auto _ : bench) {
        PropagateErrors(state, services, main);
        benchmark::DoNotOptimize(state.Prop.McCount.data());
    }
    if (state.Prop.McN != 10000)
        bench.SkipWithError("the Monte Carlo run stopped early");
}

void PropagationOnTheOutputWindow(benchmark::State& bench)
{
    RunState state;
    FrmOut out(state.Grid, state.FntText, state.FntSans);
    Propagation(bench, out, state);
}
BENCHMARK(PropagationOnTheOutputWindow)->Unit(benchmark::kMillisecond);

void PropagationRecorded(benchmark::State& bench)
{
    RunState state;
    state.Grid = {120, 240};
    FakeOutputWindow out;
    Propagation(bench, out, state);
}
BENCHMARK(PropagationRecorded)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
