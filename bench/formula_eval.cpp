// Evaluating a compiled user model once per data point, as a fit does: the
// variable is stored in the value table and the formula evaluated through
// the program's own call. The same expressions are measured with muparser in
// the same run.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "formula/cmp_formula.h"
#include "formula/compile_definition.h"
#include "formula/eval_formula.h"

namespace {

struct Model {
    const char* Params;
    const char* Expression;
    std::vector<double> Values;
};

// a*EXP(-x/b)+c, a Gaussian peak and a 5-term polynomial, written so that
// both evaluators read them (the formula language takes names in any case).
const Model kModels[] = {
    {"a,b,c", "a*exp(-x/b)+c", {2.0, 4.0, 0.5}},
    {"a,b,c", "a*exp(-(x-b)^2/(2*c^2))", {2.0, 4.0, 1.5}},
    {"a,b,c,d,e", "a+b*x+c*x^2+d*x^3+e*x^4", {1.0, -0.5, 0.25, 0.125, -0.0625}},
};

constexpr int kPoints = 1024;

std::vector<double> Abscissae()
{
    std::vector<double> xs(kPoints);
    for (int i = 0; i < kPoints; ++i) xs[static_cast<std::size_t>(i)] = 0.01 * i;
    return xs;
}

void Torvan(benchmark::State& state)
{
    const Model& model = kModels[state.range(0)];
    CmpFormula cmp;
    int flag = 0;
    CompileDefinition(cmp, std::string("y@x@") + model.Params + "@ @" + model.Expression, flag);
    if (flag != 0) {
        state.SkipWithError("compile failed");
        return;
    }
    for (std::size_t j = 0; j < model.Values.size(); ++j) cmp.CmpValues[j + 2] = model.Values[j];
    const std::vector<double> xs = Abscissae();
    double sum = 0;
    for (auto _ : state) {
        for (double x : xs) {
            cmp.CmpValues[1] = x;
            sum += EvalFormula(cmp, flag, {});
        }
        benchmark::DoNotOptimize(sum);
    }
    if (flag != 0) state.SkipWithError("evaluation failed");
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetLabel(model.Expression);
}

void Muparser(benchmark::State& state)
{
    const Model& model = kModels[state.range(0)];
    static const char* const kNames[] = {"a", "b", "c", "d", "e"};
    std::vector<double> values = model.Values;
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    for (std::size_t j = 0; j < values.size(); ++j) parser.DefineVar(kNames[j], &values[j]);
    parser.SetExpr(model.Expression);
    const std::vector<double> xs = Abscissae();
    double sum = 0;
    try {
        parser.Eval();
        for (auto _ : state) {
            for (double v : xs) {
                x = v;
                sum += parser.Eval();
            }
            benchmark::DoNotOptimize(sum);
        }
    } catch (const mu::Parser::exception_type& e) {
        state.SkipWithError(e.GetMsg().c_str());
        return;
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetLabel(model.Expression);
}

}  // namespace

BENCHMARK(Torvan)->DenseRange(0, 2);
BENCHMARK(Muparser)->DenseRange(0, 2);
