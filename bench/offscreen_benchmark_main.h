#pragma once
// The main of a benchmark that draws in Qt windows: an application on the
// offscreen platform (unless another one is set), then the benchmarks.
#include <QApplication>
#include <benchmark/benchmark.h>

inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
