#pragma once
// The four system calls through which a file is replaced: creating the
// temporary file, writing it, syncing it to the disk and renaming it over the
// target. They are virtual so that a test can make any one of them fail the
// way a full disk, a read-only folder or a failing device would, and see that
// the old file survives; the program always uses the system's own.
#include <cstddef>
#include <sys/types.h>

class FileWriteCalls {
public:
    virtual ~FileWriteCalls() = default;
    // As open(2), write(2), fsync(2) and rename(2): -1 with errno set on failure.
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Rename(const char* from, const char* to);
};

// The calls every replacement uses: the system's, unless a test put others
// in their place.
FileWriteCalls& CurrentFileWriteCalls();

// Puts calls in place of the current ones for the object's lifetime.
class ScopedFileWriteCalls {
public:
    explicit ScopedFileWriteCalls(FileWriteCalls& calls);
    ~ScopedFileWriteCalls();
    ScopedFileWriteCalls(const ScopedFileWriteCalls&) = delete;
    ScopedFileWriteCalls& operator=(const ScopedFileWriteCalls&) = delete;

private:
    FileWriteCalls* previous_;
};
