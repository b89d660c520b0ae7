// Opening a file of the editor's largest size, 16 MiB, in the editor window
// offscreen: the file is read, handed to the edit area and shown. Each
// shape of file has lines of one length; the shortest lines cost the most,
// since the edit area keeps some bookkeeping for every line. The counters
// give the growth of the resident memory's high-water mark while the file
// opens (peak_MiB, reset before each opening through /proc/self/clear_refs)
// and what is still resident once the editor has closed
// (kept_after_close_MiB), both over what was resident before the opening.
//
// A larger file is refused before it is read: the 200 MiB file (sparse) is
// refused with its message.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench_fixtures.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "fakes/fake_sound.h"
#include "offscreen_benchmark_main.h"
#include "platform/qt/program_launcher.h"
#include "platform/qt/screen_metrics.h"
#include "platform/qt/window_lock.h"
#include "shell/edit_file.h"
#include "shell/main_window.h"
#include "shell/qt/frm_edi.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kFileBytes = 16 * 1024 * 1024;

class MainStandIn : public QWidget, public MainWindow {
public:
    void Msg() override {}
    std::optional<WindowRect> OuterRectTwips() const override { return ::OuterRectTwips(*this, ScreenMetricsOf()); }
};

// 16 MiB of lines of lineBytes characters and CR LF; the last line fills up.
std::string FileOfLines(std::size_t lineBytes)
{
    const std::string name = (Dir().Path() / ("righe" + std::to_string(lineBytes) + ".dat")).string();
    std::string line(lineBytes, '7');
    for (std::size_t i = 0; i < lineBytes; i += 8)
        line[i] = ' ';
    line += "\r\n";
    std::string bytes;
    bytes.reserve(kFileBytes);
    while (bytes.size() + line.size() <= kFileBytes)
        bytes += line;
    bytes.append(kFileBytes - bytes.size(), 'x');
    std::ofstream(name, std::ios::binary) << bytes;
    return name;
}

struct EditorBench {
    EditorBench()
    {
        main.setGeometry(100, 100, 900, 700);
        main.show();
    }
    RunState run;
    FakeMessageBox box;
    FakeOutputWindow out;
    NoDialog dialog;
    FakeSound sound;
    QtProgramLauncher launcher;
    FakeInputForm form;
    ShellServices services{box, out, dialog, sound, launcher, form, nullptr};
    MainStandIn main;
    WindowLock lock{&main};
    FrmEdi editor{&main, lock, run.FntText};
};

void BM_OpenInEditor(benchmark::State& state)
{
    const std::string file = FileOfLines(static_cast<std::size_t>(state.range(0)));
    EditorBench b;
    double peak = 0;
    double kept = 0;
    for (auto _ : state) {
        PeakMemory memory;
        b.box.Answers = {2};  // "&Continua"
        EditFile(b.run, b.services, b.main, b.editor, file, kDataFiles);
        QApplication::processEvents();
        if (!b.editor.IsOpen())
            state.SkipWithError("the file did not open");
        peak = std::max(peak, memory.AddedMiB());
        state.PauseTiming();
        b.editor.Close();
        QApplication::processEvents();
        kept = std::max(kept, memory.HeldMiB());
        state.ResumeTiming();
    }
    fs::remove(file);
    state.counters["peak_MiB"] = peak;
    state.counters["kept_after_close_MiB"] = kept;
}
BENCHMARK(BM_OpenInEditor)
    ->ArgName("line_bytes")
    ->Arg(0)
    ->Arg(10)
    ->Arg(40)
    ->Arg(200)
    ->Arg(kEditorMaxLineBytes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_RefuseLargerFile(benchmark::State& state)
{
    const std::string file = (Dir().Path() / "enorme.dat").string();
    std::ofstream(file, std::ios::binary).close();
    fs::resize_file(file, 200 * 1024 * 1024);
    EditorBench b;
    double peak = 0;
    for (auto _ : state) {
        PeakMemory memory;
        b.box.Calls.clear();
        EditFile(b.run, b.services, b.main, b.editor, file, kDataFiles);
        if (b.editor.IsOpen() || b.box.Calls.size() != 1)
            state.SkipWithError("the file was not refused");
        peak = std::max(peak, memory.AddedMiB());
    }
    fs::remove(file);
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_RefuseLargerFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
