#include "platform/file_replace.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/file_attributes.h"
#include "platform/file_write_calls.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinkHops = 40;
constexpr int kTemporaryAttempts = 16;
constexpr std::size_t kCopyPiece = 64 * 1024;

// Errors that say the name itself can be no file, as against a folder that
// refuses to be written or a disk that is full.
bool IsBadNameError(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EISDIR || error == EINVAL;
}

FileWrite OpenFailure(int error)
{
    if (error == ENAMETOOLONG)
        return FileWrite::NameTooLong;
    return IsBadNameError(error) ? FileWrite::BadName : FileWrite::WriteFailed;
}

struct ResolvedTarget {
    fs::path Path;
    bool Exists = false;
    FileWrite Refusal = FileWrite::Ok;
    int Error = 0;
};

ResolvedTarget Resolve(fs::path path, bool followLinks)
{
    ResolvedTarget target;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            target.Path = path;
            // A new file; whether its folder exists shows when the
            // temporary is created there.
            if (errno != ENOENT) {
                target.Error = errno;
                target.Refusal = OpenFailure(errno);
            }
            return target;
        }
        if (S_ISLNK(st.st_mode)) {
            if (!followLinks) {
                target.Refusal = FileWrite::NotRegular;
                return target;
            }
            std::error_code ec;
            const fs::path link = fs::read_symlink(path, ec);
            if (ec) {
                target.Error = ec.value();
                target.Refusal = FileWrite::WriteFailed;
                return target;
            }
            path = link.is_absolute() ? link : path.parent_path() / link;
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            target.Error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            target.Refusal = FileWrite::NotRegular;
            return target;
        }
        target.Path = path;
        target.Exists = true;
        return target;
    }
    target.Error = ELOOP;
    target.Refusal = FileWrite::BadName;
    return target;
}

// A short hidden name in the target's folder that no other file has: it
// fits however long the target's own name is.
fs::path TemporaryName(const fs::path& target)
{
    static std::mt19937 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int i = 0; i < 8; ++i)
        tag += kLetters[random() % (sizeof kLetters - 1)];
    return target.parent_path() / (".torvan-" + tag + ".tmp");
}

bool IsPermissionError(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Whether the real user may do what mode asks of the file: the system's own
// answer, in which root may write anything.
bool RealUserMay(const fs::path& path, int mode)
{
    return ::faccessat(AT_FDCWD, path.empty() ? "." : path.c_str(), mode, 0) == 0;
}

// Writes all of bytes; 0, or the error number of the failure. A write that
// makes no progress without an error is a full disk.
int WriteAll(int fd, std::string_view bytes)
{
    FileWriteCalls& calls = CurrentFileWriteCalls();
    while (!bytes.empty()) {
        const ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Copies the whole content of the file open at from into the one open at to,
// a piece at a time; 0, or the error number of the failure.
int CopyContent(int from, int to)
{
    std::vector<char> piece(kCopyPiece);
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(from, piece.data(), piece.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        if (const int error = WriteAll(to, {piece.data(), static_cast<std::size_t>(got)}))
            return error;
        offset += got;
    }
}

// Syncs the directory so that a name made or changed in it is on the disk;
// 0, or the error number of a failed sync. A file system that cannot sync a
// directory at all (EINVAL) counts as synced: it keeps its names as it can.
int SyncDirectory(const fs::path& directory)
{
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

FileReplacement::FileReplacement(const fs::path& target, ReplaceOptions options)
{
    if (target.filename().empty()) {
        Fail(FileWrite::BadName, EINVAL);
        return;
    }
    const ResolvedTarget resolved = Resolve(target, options.FollowLinks);
    target_ = resolved.Path.empty() ? target : resolved.Path;
    if (resolved.Refusal != FileWrite::Ok) {
        Fail(resolved.Refusal, resolved.Error);
        return;
    }
    if (resolved.Exists && !OpenTarget())
        return;
    // The new content is the user's alone until it has the old file's
    // attributes; a new file gets what the umask gives any new file.
    CreateTemporary(resolved.Exists ? 0600 : 0666);
}

FileReplacement::~FileReplacement()
{
    if (!committed_)
        Discard();
}

FileWrite FileReplacement::Fail(FileWrite status, int error)
{
    if (status_ == FileWrite::Ok) {
        status_ = status;
        error_ = error;
    }
    Discard();
    return status_;
}

// Opening the file for writing, without cutting it, asks the system whether
// this user may write it, and holds the file that a rewrite in place writes
// and whose attributes a replacement takes.
bool FileReplacement::OpenTarget()
{
    const int fd = CurrentFileWriteCalls().Open(target_.c_str(),
                                                O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) {
        const int error = errno;
        const bool protectedFile = IsPermissionError(error) && !RealUserMay(target_, W_OK);
        Fail(protectedFile ? FileWrite::WriteProtected : OpenFailure(error), error);
        return false;
    }
    targetFd_ = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        Fail(FileWrite::WriteFailed, errno);
        return false;
    }
    // Something else was put under the name since it was looked at.
    if (!S_ISREG(st.st_mode)) {
        Fail(FileWrite::NotRegular, EINVAL);
        return false;
    }
    return true;
}

void FileReplacement::CreateTemporary(mode_t mode)
{
    FileWriteCalls& calls = CurrentFileWriteCalls();
    const fs::path folder = target_.parent_path();
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        const fs::path name = TemporaryName(target_);
        const int fd = calls.Open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            const int error = errno;
            if (error == EEXIST)
                continue;
            const bool protectedFolder = IsPermissionError(error) && !RealUserMay(folder, W_OK | X_OK);
            Fail(protectedFolder ? FileWrite::FolderNotWritable : OpenFailure(error), error);
            return;
        }
        fd_ = fd;
        temporary_ = name;
        return;
    }
    Fail(FileWrite::WriteFailed, EEXIST);
}

bool FileReplacement::Write(std::string_view bytes)
{
    if (status_ != FileWrite::Ok || fd_ < 0)
        return false;
    if (const int error = WriteAll(fd_, bytes)) {
        Fail(FileWrite::WriteFailed, error);
        return false;
    }
    return true;
}

FileWrite FileReplacement::Commit()
{
    if (status_ != FileWrite::Ok || fd_ < 0)
        return status_;
    if (targetFd_ >= 0 && !KeepsWhatTheFileIs())
        return RewriteInPlace();
    return Rename();
}

// A replacement may be renamed over the file when the file has no other name
// and the replacement could be given everything the file is.
bool FileReplacement::KeepsWhatTheFileIs()
{
    struct stat st {};
    return ::fstat(targetFd_, &st) == 0 && st.st_nlink == 1 && CarryOverAttributes(targetFd_, fd_, st);
}

FileWrite FileReplacement::Rename()
{
    FileWriteCalls& calls = CurrentFileWriteCalls();
    if (calls.Fsync(fd_) != 0)
        return Fail(FileWrite::WriteFailed, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return Fail(FileWrite::WriteFailed, errno);
    if (calls.Rename(temporary_.c_str(), target_.c_str()) != 0)
        return Fail(FileWrite::WriteFailed, errno);
    committed_ = true;
    Discard();
    SyncDirectory(target_.parent_path());
    return status_;
}

FileWrite FileReplacement::RewriteInPlace()
{
    FileWriteCalls& calls = CurrentFileWriteCalls();
    // The temporary becomes the recovery copy: whole and on the disk, under
    // its own name, before the file itself is touched.
    if (calls.Fsync(fd_) != 0)
        return Fail(FileWrite::WriteFailed, errno);
    // Only a copy whose name is on the disk may stand in for the file.
    if (const int error = SyncDirectory(target_.parent_path()))
        return Fail(FileWrite::WriteFailed, error);
    if (calls.Ftruncate(targetFd_, 0) != 0)
        return KeepRecoveryCopy(errno);
    if (const int error = CopyContent(fd_, targetFd_))
        return KeepRecoveryCopy(error);
    if (calls.Fsync(targetFd_) != 0)
        return KeepRecoveryCopy(errno);
    const int fd = targetFd_;
    targetFd_ = -1;
    if (::close(fd) != 0)
        return KeepRecoveryCopy(errno);
    // The file holds the new content: the copy is no longer needed.
    Discard();
    committed_ = true;
    SyncDirectory(target_.parent_path());
    return status_;
}

// The file is cut or half written: the copy is what the user has.
FileWrite FileReplacement::KeepRecoveryCopy(int error)
{
    status_ = FileWrite::RecoveryCopyKept;
    error_ = error;
    recovery_ = temporary_;
    temporary_.clear();
    Discard();
    return status_;
}

void FileReplacement::Discard()
{
    for (int* fd : {&fd_, &targetFd_}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
    if (!temporary_.empty() && !committed_) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}
