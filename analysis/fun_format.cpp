#include "analysis/fun_format.h"

#include "platform/file_lines.h"
#include "shell/trim_blanks.h"

void FunctionFileItems::Add(std::string_view text, bool cut)
{
    const std::string line = TrimBlanks(text);
    if (line.empty() || line.front() == '%' || line.front() == '#')
        return;
    const bool keep = items_.size() < kept_;
    // An item is held no longer than a line: one joined past that is as
    // unreadable as a line cut by the reader.
    cut_ = cut_ || cut;
    const auto amp = line.find('&');
    if (amp != std::string::npos) {
        if (keep) {
            cut_ = cut_ || pending_.size() + amp > kMaxLineBytes;
            if (pending_.size() + amp <= kMaxLineBytes)
                pending_.append(line, 0, amp);
        }
        return;
    }
    ++count_;
    if (keep) {
        cut_ = cut_ || pending_.size() + line.size() > kMaxLineBytes;
        items_.push_back(pending_ + line);
    }
    pending_.clear();
}
