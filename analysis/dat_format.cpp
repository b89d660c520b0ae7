/*
 * Reduces, classifies and splits the lines of a data file. ClassifyDatLine works on the line as
 * read, and SplitDatItems treats a TAB like a blank.
 */
#include "analysis/dat_format.h"

#include <algorithm>

std::string ReduceDatLine(std::string_view line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = line.find_last_not_of(' ');
    // last exists whenever first does, so the length last - first + 1 keeps both end characters.
    std::string reduced(line.substr(first, last - first + 1));
    // TABs are replaced only after trimming, so a TAB at either end stays as a blank.
    std::replace(reduced.begin(), reduced.end(), '\t', ' ');
    return reduced;
}

bool IsDatComment(std::string_view reduced)
{
    return reduced.empty() || reduced.front() == '%';
}

DatLineKind ClassifyDatLine(std::string_view line, bool cut)
{
    const auto first = line.find_first_not_of(' ');
    const bool percent = first != std::string_view::npos && line[first] == '%';
    // The beginning of a cut line says it is a "%" comment; blanks alone say
    // nothing of what followed them.
    if (cut)
        return percent ? DatLineKind::Comment : DatLineKind::TooLong;
    // Only blanks are skipped here, so a line of TABs alone is Significant rather than a comment.
    return first == std::string_view::npos || percent ? DatLineKind::Comment : DatLineKind::Significant;
}

namespace {

bool IsItemBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

int SplitDatItems(std::string_view line, std::span<std::string_view> items)
{
    int n = 0;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && IsItemBlank(line[pos]))
            ++pos;
        if (pos == line.size())
            break;
        const std::size_t start = pos;
        while (pos < line.size() && !IsItemBlank(line[pos]))
            ++pos;
        // Items beyond the span are counted but not stored, so the caller still learns the real
        // count.
        if (static_cast<std::size_t>(n) < items.size())
            items[static_cast<std::size_t>(n)] = line.substr(start, pos - start);
        ++n;
    }
    // A line without items gives n = 1 with an empty first item, so the result is at least 1.
    if (n == 0) {
        if (!items.empty())
            items[0] = {};
        n = 1;
    }
    return n;
}
