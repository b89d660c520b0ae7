#include "platform/file_lines.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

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

FileLineReader::FileLineReader(const std::string& file)
{
    const std::filesystem::path path = OemPath(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    file_ = std::fopen(path.c_str(), "rb");
    if (file_)
        buffer_.resize(kBufferBytes);
}

FileLineReader::~FileLineReader()
{
    if (file_)
        std::fclose(file_);
}

bool FileLineReader::Fill()
{
    begin_ = 0;
    end_ = file_ ? std::fread(buffer_.data(), 1, buffer_.size(), file_) : 0;
    if (end_ == 0 && file_ && std::ferror(file_))
        failed_ = true;
    return end_ > 0;
}

// A piece of a line that spans buffers; what passes kMaxLineBytes is
// dropped. A CR at the end of a piece is kept for now: it belongs to the
// line unless an LF follows.
void FileLineReader::Keep(std::string_view piece)
{
    const std::size_t room = kMaxLineBytes + 1 - std::min(long_.size(), kMaxLineBytes + 1);
    if (piece.size() > room)
        overflow_ = true;
    long_.append(piece.substr(0, room));
}

bool FileLineReader::Next(std::string_view& line)
{
    cut_ = false;
    overflow_ = false;
    long_.clear();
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
            continue;
        }
        const std::string_view piece(start, static_cast<std::size_t>(lf - start));
        begin_ += piece.size() + 1;
        if (!spans) {
            line = WithoutCr(piece);
            cut_ = line.size() > kMaxLineBytes;
            if (cut_)
                line = line.substr(0, kMaxLineBytes);
            if (number_ < INT_MAX)
                ++number_;
            return true;
        }
        Keep(piece);
        if (!overflow_ && !long_.empty() && long_.back() == '\r')
            long_.pop_back();
        break;
    }
    line = long_;
    cut_ = overflow_ || line.size() > kMaxLineBytes;
    if (cut_)
        line = line.substr(0, kMaxLineBytes);
    if (number_ < INT_MAX)
        ++number_;
    return true;
}
