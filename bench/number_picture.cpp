#include "shell/number_picture.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Values of a fit report: a few magnitudes and signs, so that rounding,
// carries and the exponent all take their usual paths.
constexpr std::array<double, 8> kValues = {123.4567, -0.000123456, 9.99996e-3, 1.0 / 3.0,
                                           -98765.4321, 0.0, 6.02214076e23, 1.005};

void BM_FmtNumFieldExponent(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FmtNumField(kValues[i], " ##.#####^^^^ "));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_FmtNumFieldExponent);

void BM_FmtNumFieldFixed(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FmtNumField(kValues[i], "###.####"));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_FmtNumFieldFixed);

void BM_FmtNumShort(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FmtNumShort(kValues[i]));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_FmtNumShort);

}  // namespace
