// Reading outside files. Memory follows what a reader keeps, never the size
// of the file: a data file of 3 points among 44.7 million comment lines
// (128 MiB) is checked and read, a graph file's data command names a 2 GiB
// file, and the checker meets the same 2 GiB. Each reports the time and the
// peak memory that the reading added (peak_MiB, from the kernel's high-water
// mark, reset before each reading).
//
// The read command ("&Lettura File": check and read) on a data file of 16383
// points is measured against numpy.loadtxt on the same file in the same run
// (bench/numpy_loadtxt.py with /usr/bin/python3; the counters numpy_ms and
// ratio = ours / numpy's compare the mean times of a reading, the *fastest*
// counters the fastest readings).
//
// The files are written into a temporary directory for the run and removed
// afterwards; the 2 GiB file is sparse.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench_fixtures.h"
#include "analysis/check_data_file.h"
#include "analysis/data_read_command.h"
#include "analysis/read_data_file.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "graphfiles/graph_interpreter.h"
#include "graphfiles/graph_lines.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"
#include "shell/recent_files.h"
#include "state/run_state.h"

namespace {

namespace fs = std::filesystem;

// 3 points with 44.7 million "%" comment lines among them: 128 MiB.
const std::string& CommentFile()
{
    static const std::string file = [] {
        const std::string name = (Dir().Path() / "commenti.dat").string();
        std::ofstream out(name, std::ios::binary);
        out << "x\r\ny\r\n3\r\n1 2 0.1\r\n";
        const std::string block = [] {
            std::string b;
            for (int i = 0; i < 100000; ++i)
                b += "%\r\n";
            return b;
        }();
        for (int i = 0; i < 447; ++i)
            out << block;
        out << "2 4 0.1\r\n3 9 0.1\r\n";
        return name;
    }();
    return file;
}

// A sparse file of 2 GiB (every byte 0), after the text head.
std::string SparseFile(const char* name, const std::string& head)
{
    const std::string file = (Dir().Path() / name).string();
    std::ofstream(file, std::ios::binary) << head;
    if (truncate(file.c_str(), off_t{2} << 30) != 0)
        std::abort();
    return file;
}

// 16383 points x, y, dy: 1 MB.
const std::string& PointsFile()
{
    static const std::string file = [] {
        const std::string name = (Dir().Path() / "punti.dat").string();
        std::FILE* f = std::fopen(name.c_str(), "wb");
        std::fprintf(f, "Tempo [s]\r\nConteggi\r\n16383\r\n");
        for (int i = 1; i <= 16383; ++i)
            std::fprintf(f, "%.12e %.12e %.6e\r\n", i * 0.001, 1000.0 * std::exp(-i * 0.0003), 0.5 + i * 1e-5);
        std::fclose(f);
        return name;
    }();
    return file;
}

void BM_CheckAndReadCommentFile(benchmark::State& state)
{
    const std::string& file = CommentFile();
    double peak = 0;
    for (auto _ : state) {
        PeakMemory memory;
        RunState run;
        int errFlag = 0;
        const DataFileCheck check = CheckDataFile(file, errFlag);
        if (errFlag != 0 || check.Valid != 3)
            state.SkipWithError("the comment file was not accepted");
        if (!ReadDataFile(run, file, check))
            state.SkipWithError("the comment file was not read");
        benchmark::DoNotOptimize(run.Data.DatX.data());
        peak = std::max(peak, memory.AddedMiB());
    }
    state.counters["peak_MiB"] = peak;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_CheckAndReadCommentFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// A graph file's data command on a 2 GiB file: the plain sparse file (no
// legends, no count: refused) and a file whose 3 points come before a 2 GiB
// tail (drawn; the tail is not read).
void BM_DataCommandOn2GiB(benchmark::State& state)
{
    const bool points = state.range(0) != 0;
    const std::string file = points ? SparseFile("coda.dat", "x\ny\n3\n1 2 0.1\n2 4 0.1\n3 9 0.1\n")
                                    : SparseFile("vuoto.dat", "");
    double peak = 0;
    bool refused = false;
    for (auto _ : state) {
        PeakMemory memory;
        RecordingBackend window(false, {20, 28});
        VeltCls dev;
        if (!dev.VeltGrStr(window, "PORTRAIT", 1))
            state.SkipWithError("the graph did not start");
        const GraphRunResult r = RunGraphLines(dev, {"\\SPEZZATA(" + file + ")"}, "");
        refused = r.ErrorsFound;
        peak = std::max(peak, memory.AddedMiB());
    }
    fs::remove(file);
    state.counters["peak_MiB"] = peak;
    state.counters["refused"] = refused ? 1 : 0;
}
BENCHMARK(BM_DataCommandOn2GiB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CheckDataFileOn2GiB(benchmark::State& state)
{
    const std::string file = SparseFile("grande.dat", "");
    double peak = 0;
    std::size_t listing = 0;
    for (auto _ : state) {
        PeakMemory memory;
        int errFlag = 0;
        listing = CheckDataFile(file, errFlag).ErrText.size();
        peak = std::max(peak, memory.AddedMiB());
    }
    fs::remove(file);
    state.counters["peak_MiB"] = peak;
    state.counters["listing_bytes"] = static_cast<double>(listing);
}
BENCHMARK(BM_CheckDataFileOn2GiB)->Unit(benchmark::kMillisecond)->Iterations(1);

struct NumpyTimes {
    double Mean = 0, Fastest = 0;  // milliseconds; 0 when numpy cannot run
};

// numpy.loadtxt's times on file.
NumpyTimes NumpyLoadtxtMs(const std::string& file, int repeats)
{
    const std::string command = "/usr/bin/python3 " TORVAN_BENCH_DIR "/numpy_loadtxt.py '" + file + "' 3 " +
                                std::to_string(repeats) + " 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    NumpyTimes times;
    if (std::fscanf(pipe, "%lf %lf", &times.Mean, &times.Fastest) != 2)
        times = NumpyTimes{};
    pclose(pipe);
    return times;
}

void BM_ReadCommand16383Points(benchmark::State& state)
{
    const std::string& file = PointsFile();
    RunState run;
    FakeMessageBox box;
    FakeOutputWindow out;
    FakeMainWindow main(run);
    NoDialog dialog;
    double seconds = 0, fastest = 1e9;
    for (auto _ : state) {
        // The file is picked from the recent list, as a user reads it again.
        run.DatOld = RecentList{};
        InsertRecent(run.DatOld, file);
        const auto start = std::chrono::steady_clock::now();
        MenDatOld_Click(run, box, out, main, dialog, 0);
        const double one = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds += one;
        fastest = std::min(fastest, one);
        if (!run.DatOk || run.Data.NDat != 16383)
            state.SkipWithError("the points file was not read");
    }
    // On a busy machine the fastest readings compare the readers better
    // than the means, which take in whatever else the machine did meanwhile.
    const double ours = 1000.0 * seconds / static_cast<double>(state.iterations());
    const NumpyTimes numpy = NumpyLoadtxtMs(file, 20);
    state.counters["ours_ms"] = ours;
    state.counters["numpy_ms"] = numpy.Mean;
    state.counters["ratio"] = numpy.Mean > 0 ? ours / numpy.Mean : 0;
    state.counters["ours_fastest_ms"] = 1000.0 * fastest;
    state.counters["numpy_fastest_ms"] = numpy.Fastest;
    state.counters["fastest_ratio"] = numpy.Fastest > 0 ? 1000.0 * fastest / numpy.Fastest : 0;
}
BENCHMARK(BM_ReadCommand16383Points)->Unit(benchmark::kMillisecond);

}  // namespace
