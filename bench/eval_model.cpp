// Evaluating the current model once per data point, as the fit's residuals
// do: a built-in composition computed directly, and a user inner function
// through the compiled formula, against the compiled formula called alone,
// so the cost of the model's own steps shows.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/eval_model.h"
#include "analysis/model_choice.h"
#include "formula/eval_formula.h"
#include "state/run_state.h"

namespace {

constexpr int kPoints = 1024;

RunState ModelState(int selG, int selF, const std::vector<double>& values)
{
    RunState state;
    InitFunCatalog(state.Cat);
    AppendUserEntry(state.Cat, "peak", "a,b,c", "a*exp(-(x-b)^2/(2*c^2))");
    MenuState menus;
    OpenModelChoice(state.Mod);
    ShowComposedPreview(state.Cat, state.Mod, selG - 1, selF - 1);
    AcceptComposedFunction(state, menus);
    state.Par.ParVal = values;
    return state;
}

void Model(benchmark::State& bench, int selG, int selF, std::vector<double> values)
{
    RunState state = ModelState(selG, selF, values);
    double sum = 0;
    for (auto _ : bench) {
        for (int i = 0; i < kPoints; ++i) sum += EvalModel(state, 0.01 * i);
        benchmark::DoNotOptimize(sum);
    }
    if (state.ErrFlag != 0) bench.SkipWithError("evaluation failed");
    bench.SetItemsProcessed(bench.iterations() * kPoints);
}

void BuiltInLorentzian(benchmark::State& bench) { Model(bench, 5, 1, {0, 2.0, 4.0, 1.5}); }
void BuiltInDampedSine(benchmark::State& bench) { Model(bench, 2, 9, {0, 2.0, 0.5, 1.5, 0.2}); }
void UserPeak(benchmark::State& bench) { Model(bench, 6, 1, {0, 2.0, 4.0, 1.5}); }

// The same user function through the compiled formula alone.
void CompiledPeakAlone(benchmark::State& bench)
{
    RunState state = ModelState(6, 1, {0, 2.0, 4.0, 1.5});
    CmpFormula& cmp = state.Cmp;
    for (std::size_t p = 1; p <= 3; ++p) cmp.CmpValues[p + 1] = state.Par.ParVal[p];
    int flag = 0;
    double sum = 0;
    for (auto _ : bench) {
        for (int i = 0; i < kPoints; ++i) {
            cmp.CmpValues[1] = 0.01 * i;
            sum += EvalFormula(cmp, flag, {});
        }
        benchmark::DoNotOptimize(sum);
    }
    bench.SetItemsProcessed(bench.iterations() * kPoints);
}

}  // namespace

BENCHMARK(BuiltInLorentzian);
BENCHMARK(BuiltInDampedSine);
BENCHMARK(UserPeak);
BENCHMARK(CompiledPeakAlone);
