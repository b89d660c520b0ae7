// The fit of a damped oscillation A exp(-B x) sin(b x + c) to 1000 noisy
// points, four free parameters: the minimiser alone (no panel) with the
// model through its built-in forms and as a user function, the same with
// its panel painted on the output window as it goes (against the minimiser
// alone, what showing the progress costs), the whole fit with its panel
// drawn in the output window on the offscreen platform, and
// in the same run GSL's Levenberg-Marquardt on the same data from the same
// start, its Jacobian by finite differences as the minimiser has none either.
// The minimiser and GSL also fit the same curve sampled at 16383 points, the
// largest data set, for the growth of the time with the points.
#include <benchmark/benchmark.h>
#include <gsl/gsl_blas.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "analysis/fit_driver.h"
#include "analysis/fit_panel.h"
#include "analysis/fit_progress.h"
#include "analysis/fit_residuals.h"
#include "analysis/min_sum_sq.h"
#include "formula/compile_definition.h"
#include "offscreen_benchmark_main.h"
#include "shell/message_box.h"
#include "shell/qt/frm_out.h"
#include "state/run_state.h"

namespace {

constexpr int kPoints = 1000;
constexpr int kMostPoints = 16383;
// b, c, A, B: the true values and the start of every fit.
const std::vector<double> kTrue{2.0, 0.5, 5.0, 0.3};
const std::vector<double> kStart{1.9, 0.6, 4.5, 0.25};

double Oscillation(std::span<const double> p, double x)
{
    return p[2] * std::exp(-p[3] * x) * std::sin(p[0] * x + p[1]);
}

// Data of the oscillation with normal noise of 0.1, fixed seed; the model's
// parameters b, c, A, B all free, steps as the parameter input sets them.
RunState OscillationState(int points = kPoints)
{
    RunState s;
    ResizeDataArrays(s.Data, points);
    s.Data.NDat = points;
    std::mt19937 random(12345);
    std::normal_distribution<double> noise(0, 0.1);
    for (int i = 1; i <= points; ++i) {
        const double x = 10.0 * (i - 1) / points;
        s.Data.DatX[i] = x;
        s.Data.DatY[i] = Oscillation(kTrue, x) + noise(random);
        s.Data.DatDy[i] = 0.1;
    }
    s.DatOk = true;
    ParSet& p = s.Par;
    p.ParNames = "    y    x    b    c    A    B";
    p.NPar = 4;
    p.NFree = 4;
    p.ParVal.assign(5, 0.0);
    p.ParErr.assign(5, 1.0);
    p.ParMap = {0, 1, 2, 3, 4, 0};
    p.FitPar.assign(6, 0.0);
    p.FitStep.assign(6, 0.0);
    for (int i = 1; i <= 4; ++i) {
        p.ParVal[i] = kStart[i - 1];
        p.FitPar[i] = kStart[i - 1];
        p.FitStep[i] = std::fabs(kStart[i - 1]) / 100;
    }
    p.ParFree = true;
    s.Mod.FunDefined = true;
    s.Mod.FunText = "y = A exp[-Bx] sin(bx+c)";
    s.Grid = {120, 240};
    return s;
}

// The model through the program's evaluator: g = "bx+c" built in, or the
// same inner form as a compiled user function; f = "A exp[-Bx] sin(u)".
void UseBuiltInForms(RunState& s)
{
    s.Mod.SelG = 2;
    s.Mod.SelF = 9;
}

void UseUserFunction(RunState& s)
{
    int flag = 0;
    CompileDefinition(s.Cmp, "y@x@b,c@ @b*x+c", flag);
    SizeWork(s.Cmp);
    s.Cmp.CmpGNPar = 2;
    s.Mod.SelG = 6;
    s.Mod.SelF = 9;
}

void CheckFit(benchmark::State& bench, const std::vector<double>& x, double sumSq)
{
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i] - kTrue[i]) > 0.05 * std::fabs(kTrue[i]))
            bench.SkipWithError("the fit missed the true values");
    bench.counters["chi2"] = sumSq;
}

// The panel of every fit, opened on the window before the fit starts.
using ProgressFor = std::function<FitProgress&(RunState&)>;

FitProgress& Quiet(RunState&)
{
    static NoFitProgress quiet;
    return quiet;
}

void Core(benchmark::State& bench, void (*useModel)(RunState&), const ProgressFor& progressFor = Quiet)
{
    const auto points = static_cast<int>(bench.range(0));
    RunState s = OscillationState(points);
    useModel(s);
    long long evaluated = 0;
    ModelEvaluator counted = [&](RunState& st, double x) {
        ++evaluated;
        return EvalCurrentModel(st, x);
    };
    FitResiduals residuals(s, counted, s.Data.DatDy);
    std::vector<double> x;
    MinSumSqResult r;
    // Made once, as GSL's workspace is.
    MinSumSqStore store(static_cast<std::size_t>(points), kStart.size());
    for (auto _ : bench) {
        x = kStart;
        std::vector<double> e;
        for (double v : kStart)
            e.push_back(std::fabs(v) / 100);
        r = MinSumSq(residuals, static_cast<std::size_t>(points), x, e, 1000, 0.5, progressFor(s), store);
        benchmark::DoNotOptimize(x.data());
    }
    bench.counters["evaluations"] =
        static_cast<double>(evaluated) / points / static_cast<double>(bench.iterations());
    CheckFit(bench, x, r.SumSq);
}

void MinimiserBuiltInForms(benchmark::State& bench)
{
    Core(bench, UseBuiltInForms);
}
BENCHMARK(MinimiserBuiltInForms)->Arg(kPoints)->Arg(kMostPoints)->Unit(benchmark::kMillisecond);

void MinimiserUserFunction(benchmark::State& bench)
{
    Core(bench, UseUserFunction);
}
BENCHMARK(MinimiserUserFunction)->Arg(kPoints)->Arg(kMostPoints)->Unit(benchmark::kMillisecond);

void MinimiserWithPanel(benchmark::State& bench)
{
    RunState shown;
    shown.Grid = {120, 240};
    FrmOut out(shown.Grid, shown.FntText, shown.FntSans);
    std::optional<FitPanel> panel;
    Core(bench, UseBuiltInForms, [&](RunState& s) -> FitProgress& {
        panel.emplace(out, nullptr, shown.Grid,
                      FitPanelContent{s.Mod.FunText, s.Par.ParNames, 1, s.Par.NPar, s.Par.NFree, s.Par.ParMap,
                                      s.Par.ParVal, s.Data.NDat});
        panel->Open();
        return *panel;
    });
}
BENCHMARK(MinimiserWithPanel)->Arg(kPoints)->Arg(kMostPoints)->Unit(benchmark::kMillisecond);

class SilentBox : public MessageBox {
public:
    int GetMsg(const MsgCall&) override { return 1; }
    void PlainMsg(const std::string&, const std::string&) override {}
};

void WholeFitWithPanel(benchmark::State& bench)
{
    RunState fresh = OscillationState();
    UseBuiltInForms(fresh);
    RunState s = fresh;
    SilentBox box;
    FrmOut out(s.Grid, s.FntText, s.FntSans);
    for (auto _ : bench) {
        s.Par = fresh.Par;
        FitDriver(s, box, out, nullptr);
    }
    CheckFit(bench, {s.Par.ParVal.begin() + 1, s.Par.ParVal.end()}, 0);
}
BENCHMARK(WholeFitWithPanel)->Unit(benchmark::kMillisecond);

long long gslCalls = 0;

// The weighted residuals of the same model written out in C++: GSL gets the
// model as a plain function, the minimiser through the program's checked
// evaluation.
int GslResiduals(const gsl_vector* p, void* data, gsl_vector* f)
{
    ++gslCalls;
    const RunState& s = *static_cast<const RunState*>(data);
    const double params[4] = {gsl_vector_get(p, 0), gsl_vector_get(p, 1), gsl_vector_get(p, 2),
                               gsl_vector_get(p, 3)};
    for (int j = 1; j <= s.Data.NDat; ++j)
        gsl_vector_set(f, static_cast<std::size_t>(j - 1),
                       (Oscillation(params, s.Data.DatX[j]) - s.Data.DatY[j]) / s.Data.DatDy[j]);
    return GSL_SUCCESS;
}

void GslLevenbergMarquardt(benchmark::State& bench)
{
    const auto points = static_cast<std::size_t>(bench.range(0));
    RunState s = OscillationState(static_cast<int>(points));
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = GslResiduals;
    fdf.df = nullptr;  // finite differences
    fdf.n = points;
    fdf.p = 4;
    fdf.params = &s;
    gsl_multifit_nlinear_parameters params = gsl_multifit_nlinear_default_parameters();
    params.trs = gsl_multifit_nlinear_trs_lm;
    gsl_multifit_nlinear_workspace* w =
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &params, points, 4);
    gsl_vector* start = gsl_vector_alloc(4);
    std::vector<double> x(4);
    double chi2 = 0;
    gslCalls = 0;
    for (auto _ : bench) {
        for (std::size_t i = 0; i < 4; ++i)
            gsl_vector_set(start, i, kStart[i]);
        gsl_multifit_nlinear_init(start, &fdf, w);
        int info = 0;
        gsl_multifit_nlinear_driver(200, 1e-8, 1e-8, 0, nullptr, nullptr, &info, w);
        const gsl_vector* best = gsl_multifit_nlinear_position(w);
        for (std::size_t i = 0; i < 4; ++i)
            x[i] = gsl_vector_get(best, i);
        gsl_blas_ddot(gsl_multifit_nlinear_residual(w), gsl_multifit_nlinear_residual(w), &chi2);
    }
    bench.counters["evaluations"] = static_cast<double>(gslCalls) / static_cast<double>(bench.iterations());
    gsl_vector_free(start);
    gsl_multifit_nlinear_free(w);
    CheckFit(bench, x, chi2);
}
BENCHMARK(GslLevenbergMarquardt)->Arg(kPoints)->Arg(kMostPoints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
