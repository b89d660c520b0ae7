#include "shell/edi_file_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "platform/oem_path.h"

namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

EdiFileState StateOfOpenError(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return EdiFileState::Missing;
    case EACCES:
    case EPERM:
        return EdiFileState::NoPermission;
    default:
        return EdiFileState::Failed;
    }
}

}  // namespace

EdiFileReader::EdiFileReader(const std::string& file)
{
    fd_ = ::open(OemPath(file).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        const int errorNumber = errno;
        Fail(StateOfOpenError(errorNumber), errorNumber);
        return;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        Fail(EdiFileState::Failed, errno);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(EdiFileState::NotRegular, 0);
        return;
    }
    size_ = static_cast<std::uintmax_t>(status.st_size);
    if (size_ > kEditorMaxBytes) {
        Fail(EdiFileState::TooLarge, 0);
        return;
    }
    // Reading a regular file waits for the disk like any other reading.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail(EdiFileState::Failed, errno);
        return;
    }
    state_ = EdiFileState::Readable;
}

EdiFileReader::~EdiFileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void EdiFileReader::Fail(EdiFileState state, int errorNumber)
{
    state_ = state;
    errorNumber_ = errorNumber;
}

// The file may grow while it is read: the reading stops once it has more
// than an editable file may hold.
bool EdiFileReader::ReadAreaText(EdiArea area, std::string& text)
{
    if (state_ != EdiFileState::Readable)
        return false;
    AreaTextLoader loader(area);
    loader.Reserve(size_);
    std::string piece(kPieceBytes, '\0');
    std::uintmax_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fd_, piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            Fail(EdiFileState::Failed, errno);
            return false;
        }
        if (got == 0)
            break;
        total += static_cast<std::uintmax_t>(got);
        if (total > kEditorMaxBytes) {
            Fail(EdiFileState::TooLarge, 0);
            return false;
        }
        loader.Add(std::string_view(piece.data(), static_cast<std::size_t>(got)));
        if (loader.LongLine() != 0) {
            longLine_ = loader.LongLine();
            Fail(EdiFileState::LineTooLong, 0);
            return false;
        }
    }
    text = loader.Finish();
    // A CR held back until the end can still make the last line too long.
    if (loader.LongLine() != 0) {
        longLine_ = loader.LongLine();
        Fail(EdiFileState::LineTooLong, 0);
        text.clear();
        return false;
    }
    return true;
}
