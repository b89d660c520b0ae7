#include "platform/file_replace.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/file_write_calls.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinkHops = 40;
constexpr int kTemporaryAttempts = 16;

// Errors that say the name itself can be no file, as against a folder that
// refuses to be written or a disk that is full.
bool IsBadNameError(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP || error == EISDIR ||
           error == EINVAL;
}

FileWrite OpenFailure(int error)
{
    return IsBadNameError(error) ? FileWrite::BadName : FileWrite::WriteFailed;
}

struct ResolvedTarget {
    fs::path Path;
    bool Exists = false;
    mode_t Mode = 0;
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
        target.Mode = st.st_mode & 07777;
        return target;
    }
    target.Error = ELOOP;
    target.Refusal = FileWrite::BadName;
    return target;
}

// A hidden name beside the target that no other file has.
fs::path TemporaryName(const fs::path& target)
{
    static std::mt19937 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int i = 0; i < 8; ++i)
        tag += kLetters[random() % (sizeof kLetters - 1)];
    return target.parent_path() / ("." + target.filename().string() + "." + tag + ".tmp");
}

// Syncs the directory so that the rename itself is on the disk. A file
// system that cannot sync a directory still has the new file under its name.
void SyncDirectory(const fs::path& directory)
{
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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
    CreateTemporary(resolved.Mode, resolved.Exists);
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

void FileReplacement::CreateTemporary(mode_t mode, bool keepMode)
{
    FileWriteCalls& calls = CurrentFileWriteCalls();
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        const fs::path name = TemporaryName(target_);
        // 0666 less the umask, as any new file of the user's.
        const int fd = calls.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            Fail(OpenFailure(errno), errno);
            return;
        }
        fd_ = fd;
        temporary_ = name;
        if (keepMode && ::fchmod(fd_, mode) != 0)
            Fail(FileWrite::WriteFailed, errno);
        return;
    }
    Fail(FileWrite::WriteFailed, EEXIST);
}

bool FileReplacement::Write(std::string_view bytes)
{
    if (status_ != FileWrite::Ok || fd_ < 0)
        return false;
    FileWriteCalls& calls = CurrentFileWriteCalls();
    while (!bytes.empty()) {
        const ssize_t written = calls.Write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that makes no progress without an error is a full disk.
            Fail(FileWrite::WriteFailed, written < 0 ? errno : ENOSPC);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

FileWrite FileReplacement::Commit()
{
    if (status_ != FileWrite::Ok || fd_ < 0)
        return status_;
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
    SyncDirectory(target_.parent_path());
    return status_;
}

void FileReplacement::Discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty() && !committed_) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}
