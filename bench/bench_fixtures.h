#pragma once
// What the benchmarks that run whole commands share: a file dialog that is
// never answered (the commands are handed their files), a folder of the
// run's own for the files they make, removed with everything in it at exit,
// and the measure of the memory a command takes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "shell/file_dialog.h"

class NoDialog : public FileDialog {
public:
    std::optional<std::string> Show(FileDialogMode) override { return std::nullopt; }
};

class BenchDir {
public:
    BenchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "torvan-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~BenchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline BenchDir& Dir()
{
    static BenchDir dir;
    return dir;
}

// A line of the process's status, in KiB ("VmRSS:", "VmHWM:").
inline long StatusKiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return 0;
}

// The high-water mark of the resident memory, reset to what is resident now.
class PeakMemory {
public:
    PeakMemory()
    {
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = StatusKiB("VmRSS:");
    }
    double AddedMiB() const { return (StatusKiB("VmHWM:") - start_) / 1024.0; }
    double HeldMiB() const { return (StatusKiB("VmRSS:") - start_) / 1024.0; }

private:
    long start_;
};
