// Evaluating a compiled user model once per data point, as a fit does: the
// variable is stored in the value table and the formula evaluated through
// the program's own call. The same expressions, with the same parameter
// values over the same abscissae, are measured in the same run with muparser
// and as native C++ functions, so each time is read as a ratio to theirs.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "formula/cmp_formula.h"
#include "formula/compile_definition.h"
#include "formula/eval_formula.h"

namespace {

using Native = double (*)(double x, const double* p);

struct Model {
    const char* Params;
    const char* Expression;  // in the program's language
    const char* MuExpression;  // the same in muparser's
    Native Function;
    std::vector<double> Values;
};

// An exponential decay, a polynomial of degree 5 with its powers, two
// elementary functions of one argument each, and 30 operators over 6
// parameters.
const Model kModels[] = {
    {"a,b,c", "a*exp(-x/b)+c", "a*exp(-x/b)+c",
     [](double x, const double* p) { return p[0] * std::exp(-x / p[1]) + p[2]; }, {2.0, 4.0, 0.5}},
    {"a,b,c,d,e,f", "a+b*x+c*x^2+d*x^3+e*x^4+f*x^5", "a+b*x+c*x^2+d*x^3+e*x^4+f*x^5",
     [](double x, const double* p) {
         return p[0] + p[1] * x + p[2] * x * x + p[3] * x * x * x + p[4] * x * x * x * x + p[5] * x * x * x * x * x;
     },
     {1.0, -0.5, 0.25, 0.125, -0.0625, 0.01}},
    {"", "sin(x)*cos(x)+sqr(abs(x))", "sin(x)*cos(x)+sqrt(abs(x))",
     [](double x, const double*) { return std::sin(x) * std::cos(x) + std::sqrt(std::fabs(x)); }, {}},
    {"a,b,c,d,e,f",
     "(a*x+b)*(c*x-d)/(e+f*x*x)+a*b-c/d+(x-a)*(x-b)*(x-c)-f*(x+d)*(x+e)+a/(b+c*x)+e*x",
     "(a*x+b)*(c*x-d)/(e+f*x*x)+a*b-c/d+(x-a)*(x-b)*(x-c)-f*(x+d)*(x+e)+a/(b+c*x)+e*x",
     [](double x, const double* p) {
         const double a = p[0], b = p[1], c = p[2], d = p[3], e = p[4], f = p[5];
         return (a * x + b) * (c * x - d) / (e + f * x * x) + a * b - c / d + (x - a) * (x - b) * (x - c) -
                f * (x + d) * (x + e) + a / (b + c * x) + e * x;
     },
     {1.5, 0.7, 0.3, 2.0, 1.2, 0.4}},
};

constexpr int kPoints = 1024;

std::vector<double> Abscissae()
{
    std::vector<double> xs(kPoints);
    for (int i = 0; i < kPoints; ++i) xs[static_cast<std::size_t>(i)] = 0.01 * i;
    return xs;
}

void Finish(benchmark::State& state, const Model& model)
{
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetLabel(model.Expression);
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
    Finish(state, model);
}

void Muparser(benchmark::State& state)
{
    const Model& model = kModels[state.range(0)];
    static const char* const kNames[] = {"a", "b", "c", "d", "e", "f"};
    std::vector<double> values = model.Values;
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    for (std::size_t j = 0; j < values.size(); ++j) parser.DefineVar(kNames[j], &values[j]);
    parser.SetExpr(model.MuExpression);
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
    Finish(state, model);
}

void NativeCpp(benchmark::State& state)
{
    const Model& model = kModels[state.range(0)];
    std::vector<double> values = model.Values;
    const std::vector<double> xs = Abscissae();
    Native function = model.Function;
    // The function is called through a pointer the compiler cannot see
    // through, as a fit calls its model, with parameters it cannot fold.
    benchmark::DoNotOptimize(function);
    double sum = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values.data());
        for (double x : xs) sum += function(x, values.data());
        benchmark::DoNotOptimize(sum);
    }
    Finish(state, model);
}

}  // namespace

BENCHMARK(Torvan)->DenseRange(0, 3);
BENCHMARK(Muparser)->DenseRange(0, 3);
BENCHMARK(NativeCpp)->DenseRange(0, 3);
