/*
 * Opens the file once, in the constructor, and keeps the descriptor, so every later test and the
 * reading concern the object actually opened. Any failing step records a state and an error number
 * through Fail, and ReadAreaText then refuses at once. ReadAreaText reads fixed pieces with read
 * into an AreaTextLoader, which turns CR LF into line feeds and counts line lengths. After every
 * piece it checks the running total against kEditorMaxBytes and asks the loader for a long line.
 */
#include "shell/edi_file_reader.h"

#include <cerrno>
#include <unistd.h>

#include <string_view>

#include "platform/oem_path.h"

namespace {

// Each read asks for at most 65536 bytes, so loading holds the text plus this one buffer.
constexpr std::size_t kPieceBytes = 1 << 16;

// Maps the opener's refusal onto the reader's state one for one; the return after the switch
// covers a value outside the listed enumerators.
EdiFileState StateOfRefusal(ReadRefusal refusal)
{
    switch (refusal) {
    case ReadRefusal::None:
        return EdiFileState::Readable;
    case ReadRefusal::Missing:
        return EdiFileState::Missing;
    case ReadRefusal::NoPermission:
        return EdiFileState::NoPermission;
    case ReadRefusal::NotRegular:
        return EdiFileState::NotRegular;
    case ReadRefusal::Failed:
        return EdiFileState::Failed;
    }
    return EdiFileState::Failed;
}

}  // namespace

// On a failed opening the refusal's reason and the system's error number are kept, and size_ stays
// 0.
EdiFileReader::EdiFileReader(const std::string& file) : file_(OemPath(file))
{
    if (!file_.IsOpen()) {
        Fail(StateOfRefusal(file_.Refusal()), file_.ErrorNumber());
        return;
    }
    // The size comes from the opened descriptor's identity rather than the name; a file of exactly
    // kEditorMaxBytes still passes.
    size_ = static_cast<std::uintmax_t>(file_.Identity().Size);
    if (size_ > kEditorMaxBytes) {
        Fail(EdiFileState::TooLarge, 0);
        return;
    }
    // Only here does state_ leave its default of Failed.
    state_ = EdiFileState::Readable;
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
    // Reserving the reported size plus one spares regrowth for a file that does not grow while it
    // is read.
    loader.Reserve(size_);
    std::string piece(kPieceBytes, '\0');
    std::uintmax_t total = 0;
    for (;;) {
        const ssize_t got = ::read(file_.Fd(), piece.data(), piece.size());
        // A read interrupted by a signal is retried without counting anything; a short read is
        // normal, and only 0 ends the loop.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            Fail(EdiFileState::Failed, errno);
            return false;
        }
        if (got == 0)
            break;
        total += static_cast<std::uintmax_t>(got);
        // The total is tested before the piece reaches the loader, so the loader never holds more
        // than kEditorMaxBytes.
        if (total > kEditorMaxBytes) {
            Fail(EdiFileState::TooLarge, 0);
            return false;
        }
        loader.Add(std::string_view(piece.data(), static_cast<std::size_t>(got)));
        // The first line over kEditorMaxLineBytes stops the reading at once; longLine_ takes its
        // number, counted from 1.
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
        // The loaded text is dropped, so the caller is not handed it together with false.
        text.clear();
        return false;
    }
    return true;
}
