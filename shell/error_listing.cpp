#include "shell/error_listing.h"

#include <algorithm>

void ErrorListing::Add(std::string_view lines)
{
    const auto count = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    if (unlisted_ > 0 || lines_ + count > kMaxLines) {
        ++unlisted_;
        return;
    }
    text_ += lines;
    lines_ += count;
    ++listed_;
}

std::string ErrorListing::Text() const
{
    if (unlisted_ == 0)
        return text_;
    return text_ + prefix_ + "Altri " + std::to_string(unlisted_) + " Errori NON Elencati\r\n";
}
