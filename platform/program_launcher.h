#pragma once
#include <string>

// Starts another program by its path, without a shell and without
// arguments, and does not wait for it.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Whether the program started. The path is code page 437 text.
    virtual bool Start(const std::string& path) = 0;
};
