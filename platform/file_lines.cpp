#include "platform/file_lines.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

#include "platform/oem_path.h"

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

// The line without the CR of its CR LF end.
std::string_view WithoutCr(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

}  // namespace

FileLineReader::FileLineReader(const std::string& file) : file_(OemPath(file))
{
    if (file_.IsOpen())
        buffer_.resize(kBufferBytes);
}

bool FileLineReader::Fill()
{
    begin_ = 0;
    end_ = 0;
    if (!file_.IsOpen() || failed_)
        return false;
    for (;;) {
        const ssize_t got = ::read(file_.Fd(), buffer_.data(), buffer_.size());
        if (got >= 0) {
            end_ = static_cast<std::size_t>(got);
            return end_ > 0;
        }
        if (errno != EINTR) {
            failed_ = true;
            return false;
        }
    }
}

// A piece of a line that spans buffers. Up to two bytes past kMaxLineBytes
// are kept, enough to tell a line of kMaxLineBytes and its CR from a longer
// one; the rest is dropped.
void FileLineReader::Keep(std::string_view piece)
{
    const std::size_t room = kMaxLineBytes + 2 - std::min(long_.size(), kMaxLineBytes + 2);
    long_.append(piece.substr(0, std::min(room, piece.size())));
}

bool FileLineReader::SkipRest()
{
    for (;;) {
        if (begin_ == end_ && !Fill())
            return false;
        const char* start = buffer_.data() + begin_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (lf) {
            begin_ += static_cast<std::size_t>(lf - start) + 1;
            skipRest_ = false;
            return true;
        }
        begin_ = end_;
    }
}

bool FileLineReader::Next(std::string_view& line)
{
    cut_ = false;
    long_.clear();
    if (skipRest_ && !SkipRest())
        return false;
    bool spans = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (!spans)
                return false;
            break;  // the last line has no line end
        }
        const char* start = buffer_.data() + begin_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (!lf) {
            Keep(std::string_view(start, end_ - begin_));
            begin_ = end_;
            spans = true;
            // Longer than a line is given even without its CR: the rest is
            // skipped only when the next line is asked for, so a reader that
            // stops here never reads it.
            if (long_.size() > kMaxLineBytes + 1) {
                skipRest_ = true;
                break;
            }
            continue;
        }
        const std::string_view piece(start, static_cast<std::size_t>(lf - start));
        begin_ += piece.size() + 1;
        if (!spans) {
            line = WithoutCr(piece);
            return Give(line);
        }
        Keep(piece);
        if (long_.size() <= kMaxLineBytes + 1 && !long_.empty() && long_.back() == '\r')
            long_.pop_back();
        break;
    }
    line = long_;
    return Give(line);
}

// The line as it is given: cut at kMaxLineBytes when it is longer.
bool FileLineReader::Give(std::string_view& line)
{
    cut_ = line.size() > kMaxLineBytes;
    if (cut_)
        line = line.substr(0, kMaxLineBytes);
    if (number_ < INT_MAX)
        ++number_;
    return true;
}
