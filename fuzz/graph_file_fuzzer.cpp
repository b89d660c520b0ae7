// The graph-file interpreter on any input, on a recording window started as
// the program starts a graph. The input is the graph file; its data
// commands read only the files this harness writes in its own directory.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "graphfiles/graph_interpreter.h"
#include "graphfiles/graph_lines.h"
#include "graphics/velt_cls.h"
#include "platform/file_lines.h"
#include "platform/recording_backend.h"

namespace {

// A private directory holding the graph file and the data files that
// DATI, SPEZZATA and CURVA may name: one without x-uncertainties, with a
// zero and a negative value for the logarithmic scales, and one with them.
class FuzzDirectory {
public:
    FuzzDirectory()
    {
        const char* dir = std::getenv("TMPDIR");
        if (!dir || !*dir)
            dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        path_ = std::string(dir) + "/torvan-graph-fuzz-XXXXXX";
        if (!mkdtemp(path_.data()))
            std::abort();
        Write("dati.dat", "x\r\ny\r\n4\r\n0 1 0.1\r\n1 -2 0.1\r\n2 4 0.2\r\n3 9 0.3\r\n");
        Write("dx.dat", "x\r\ny\r\n3 dx\r\n1 2 0.1 0.2\r\n2 3 0.1 0.2\r\n4 5 0.2 0.1\r\n");
    }
    ~FuzzDirectory()
    {
        for (const char* name : {"dati.dat", "dx.dat", "figura.gra"})
            std::remove((path_ + "/" + name).c_str());
        rmdir(path_.c_str());
    }
    FuzzDirectory(const FuzzDirectory&) = delete;
    FuzzDirectory& operator=(const FuzzDirectory&) = delete;

    const std::string& Path() const { return path_; }

    // Replaces the graph file by the input and returns its name.
    std::string WriteGraph(const std::uint8_t* data, std::size_t size)
    {
        return Write("figura.gra", std::string(reinterpret_cast<const char*>(data), size));
    }

private:
    std::string Write(const char* name, const std::string& text)
    {
        const std::string file = path_ + "/" + name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            std::abort();
        return file;
    }

    std::string path_;
};

// A data command whose file name holds a separator could reach any file of
// the machine; such lines are left out, so that the run reads only the
// harness's own files. (A name without one is taken in the directory.)
bool ReachesOutside(const std::string& line)
{
    std::string upper = line;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool reads = upper.find("DATI") != std::string::npos || upper.find("SPEZZATA") != std::string::npos ||
                       upper.find("CURVA") != std::string::npos;
    return reads && line.find('/') != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzDirectory dir;
    FileLineReader reader(dir.WriteGraph(data, size));
    if (!reader.IsOpen())
        std::abort();
    std::vector<std::string> physical(1);
    std::string_view line;
    while (reader.Next(line))
        physical.emplace_back(line);
    std::vector<std::string> logical = GraphLogicalLines(physical);
    std::erase_if(logical, ReachesOutside);

    RecordingBackend window(false, {20, 28});
    VeltCls dev;
    if (!dev.VeltGrStr(window, "PORTRAIT", 1))
        std::abort();
    RunGraphLines(dev, logical, dir.Path());
    (void)dev.VeltGrEnd();
    return 0;
}
