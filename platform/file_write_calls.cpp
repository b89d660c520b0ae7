/*
 * Each method hands its call straight to the system, with the same return values. One process-wide
 * pointer says which calls are in use. A ScopedFileWriteCalls points it at other calls for its
 * lifetime and puts back the previous pointer when destroyed.
 */
#include "platform/file_write_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

FileWriteCalls& SystemCalls()
{
    static FileWriteCalls calls;
    return calls;
}

FileWriteCalls*& Current()
{
    // As a function-local static it is set on first use, before any caller can read it, and it
    // starts at the system's calls.
    static FileWriteCalls* current = &SystemCalls();
    return current;
}

}  // namespace

int FileWriteCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileWriteCalls::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileWriteCalls::Fsync(int fd) { return ::fsync(fd); }
int FileWriteCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int FileWriteCalls::Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
int FileWriteCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int FileWriteCalls::Fsetxattr(int fd, const char* name, const void* value, std::size_t size)
{
    // Flags 0 create the attribute or replace it, whichever applies.
    return ::fsetxattr(fd, name, value, size, 0);
}
int FileWriteCalls::Fremovexattr(int fd, const char* name) { return ::fremovexattr(fd, name); }
int FileWriteCalls::Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

FileWriteCalls& CurrentFileWriteCalls() { return *Current(); }

// The previous pointer is saved, so nested scopes restore in reverse order; the given calls must
// outlive the scope.
ScopedFileWriteCalls::ScopedFileWriteCalls(FileWriteCalls& calls) : previous_(Current()) { Current() = &calls; }
ScopedFileWriteCalls::~ScopedFileWriteCalls() { Current() = previous_; }
