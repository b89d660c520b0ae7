/*
 * Keeps an error listing within ErrorListing::kMaxLines lines, either while errors arrive
 * (ErrorListing) or by cutting a finished text (CapListingLines); both end with one line counting
 * the errors left out.
 */
#include "shell/error_listing.h"

#include <algorithm>

void ErrorListing::Add(std::string_view lines)
{
    const auto count = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    // Once one error is counted, every later one is counted too, even one that would fit, so the
    // listed errors stay the first ones.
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

std::string CapListingLines(const std::string& text, std::string_view moreLinePrefix)
{
    std::size_t end = 0;
    for (int line = 0; line < ErrorListing::kMaxLines; ++line) {
        const auto lf = text.find('\n', end);
        if (lf == std::string::npos)
            return text;
        end = lf + 1;
    }
    // Exactly kMaxLines lines and nothing after them: nothing is cut, so there is no closing line.
    if (end == text.size())
        return text;
    long long errors = 0;
    for (std::size_t start = end; start < text.size();) {
        const auto lf = std::min(text.find('\n', start), text.size());
        if (std::string_view(text).substr(start, lf - start).find("ERR") != std::string_view::npos)
            ++errors;
        start = lf + 1;
    }
    return text.substr(0, end) + std::string(moreLinePrefix) + "Altri " + std::to_string(errors) +
           " Errori NON Elencati\r\n";
}
