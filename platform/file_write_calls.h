#pragma once
// The system calls through which a file is written: creating the temporary
// file (or opening the file to be rewritten), writing, syncing to the disk,
// renaming the temporary over the target, handing the replacement the old
// file's owner, mode and extended attributes, and cutting a file rewritten in
// place. They are virtual so that a test can make any one of them fail the way
// a full disk, a read-only folder, a failing device or a refused permission
// would, and see that nothing the user has is lost; the program always uses
// the system's own.
#include <cstddef>
#include <sys/types.h>

class FileWriteCalls {
public:
    virtual ~FileWriteCalls() = default;
    // As open(2), write(2), fsync(2), rename(2), fchown(2), fchmod(2),
    // fsetxattr(2), fremovexattr(2) and ftruncate(2): -1 with errno set on
    // failure.
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fsetxattr(int fd, const char* name, const void* value, std::size_t size);
    virtual int Fremovexattr(int fd, const char* name);
    virtual int Ftruncate(int fd, off_t length);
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
