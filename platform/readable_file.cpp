/*
 * Opens a path without blocking, checks the descriptor's own type with fstat, and keeps it only as
 * a regular file switched back to blocking reads. Every failure goes through Refuse, which closes
 * the descriptor and records why; FileIdentity snapshots device, inode, size and both times so a
 * later fstat can show whether the file changed.
 */
#include "platform/readable_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileIdentity IdentityOf(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

ReadRefusal RefusalOfOpen(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return ReadRefusal::Missing;
    case EACCES:
    case EPERM:
        return ReadRefusal::NoPermission;
    case ENXIO:   // a socket, or a device with nothing behind it
    case ENODEV:
        return ReadRefusal::NotRegular;
    default:
        return ReadRefusal::Failed;
    }
}

}  // namespace

bool FileIdentity::operator==(const FileIdentity& other) const
{
    // All five parts must match; any difference counts as another file or another state of it.
    return Device == other.Device && Inode == other.Inode && Size == other.Size &&
           SameTime(Modified, other.Modified) && SameTime(Changed, other.Changed);
}

ReadableFile::ReadableFile(const std::filesystem::path& path)
{
    // O_CLOEXEC keeps the descriptor from passing to programs this process starts by exec.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        Refuse(RefusalOfOpen(errno), errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        Refuse(ReadRefusal::Failed, errno);
        return;
    }
    // The system calls succeeded, so there is no error number: the type alone refuses the file.
    if (!S_ISREG(st.st_mode)) {
        Refuse(ReadRefusal::NotRegular, 0);
        return;
    }
    // Only O_NONBLOCK is cleared, so later reads wait for data; the other status flags stay as
    // they are.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Refuse(ReadRefusal::Failed, errno);
        return;
    }
    // Only a file that is kept gets its identity.
    identity_ = IdentityOf(st);
}

ReadableFile::~ReadableFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool ReadableFile::CurrentIdentity(FileIdentity& identity) const
{
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return false;
    identity = IdentityOf(st);
    return true;
}

void ReadableFile::Refuse(ReadRefusal refusal, int errorNumber)
{
    // Closing here means a refused object never holds a descriptor, and the destructor has nothing
    // left to close.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    refusal_ = refusal;
    errorNumber_ = errorNumber;
}
