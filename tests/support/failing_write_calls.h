#pragma once
// Makes one step of every file replacement fail while it lives, the way a
// read-only folder (open), a full disk (write, after a first piece went
// through), a failing device (fsync), a refused rename or a file that cannot
// be cut for a rewrite in place (truncate) would.
#include <cerrno>

#include "platform/file_write_calls.h"

enum class WriteStep { Open, Write, Fsync, Rename, Truncate };

class FailingWriteCalls : public FileWriteCalls {
public:
    FailingWriteCalls(WriteStep step, int error) : step_(step), error_(error), scope_(*this) {}

    int Open(const char* path, int flags, mode_t mode) override
    {
        return step_ == WriteStep::Open ? Refuse() : FileWriteCalls::Open(path, flags, mode);
    }
    // The first call writes a few bytes, as a disk does before it is full.
    ssize_t Write(int fd, const void* data, std::size_t size) override
    {
        if (step_ != WriteStep::Write)
            return FileWriteCalls::Write(fd, data, size);
        if (wrote_ || size <= 1)
            return Refuse();
        wrote_ = true;
        return FileWriteCalls::Write(fd, data, size / 2);
    }
    int Fsync(int fd) override { return step_ == WriteStep::Fsync ? Refuse() : FileWriteCalls::Fsync(fd); }
    int Rename(const char* from, const char* to) override
    {
        return step_ == WriteStep::Rename ? Refuse() : FileWriteCalls::Rename(from, to);
    }
    int Ftruncate(int fd, off_t length) override
    {
        return step_ == WriteStep::Truncate ? Refuse() : FileWriteCalls::Ftruncate(fd, length);
    }

private:
    int Refuse()
    {
        errno = error_;
        return -1;
    }

    WriteStep step_;
    int error_;
    bool wrote_ = false;
    ScopedFileWriteCalls scope_;
};
