// A graph file that names many parameters: one PARAMETRI line of n names,
// then a line that uses the last of them, run on a recording window. The
// time per name stays the same as n grows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphfiles/graph_interpreter.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

namespace {

// The k-th name: a letter, then four digits ("a0000" ... "j9999").
std::string Name(int k)
{
    return std::string(1, static_cast<char>('a' + k / 10000)) + std::to_string(10000 + k % 10000).substr(1);
}

std::vector<std::string> ManyParameters(int n)
{
    std::string list;
    for (int k = 0; k < n; ++k)
        list += (k == 0 ? "" : ",") + Name(k) + "=" + std::to_string(k % 7);
    return {"\\PARAMETRI(" + list + ")", "\\LINEA(0, 0, " + Name(n - 1) + ", 1)"};
}

void ParametriNames(benchmark::State& bench)
{
    const int n = static_cast<int>(bench.range(0));
    const std::vector<std::string> lines = ManyParameters(n);
    for (auto _ : bench) {
        RecordingBackend window{false, {20, 28}};
        VeltCls dev;
        if (!dev.VeltGrStr(window, "LANDSCAPE", 1)) {
            bench.SkipWithError("no graph");
            return;
        }
        const GraphRunResult result = RunGraphLines(dev, lines, "");
        if (result.ErrorsFound) {
            bench.SkipWithError("the last name was not found");
            return;
        }
    }
    bench.SetItemsProcessed(bench.iterations() * n);
}

}  // namespace

BENCHMARK(ParametriNames)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
