#pragma once
// What the benchmarks that run whole commands share: a file dialog that is
// never answered (the commands are handed their files), and a folder of the
// run's own for the files they make, removed with everything in it at exit.
#include <cstdlib>
#include <filesystem>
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
