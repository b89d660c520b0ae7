#include "analysis/dat_format.h"

#include <algorithm>

#include "formula/data_number.h"
#include "shell/path_words.h"

std::string ReduceDatLine(const std::string& line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = line.find_last_not_of(' ');
    std::string reduced = line.substr(first, last - first + 1);
    std::replace(reduced.begin(), reduced.end(), '\t', ' ');
    return reduced;
}

bool IsDatComment(const std::string& reduced)
{
    return reduced.empty() || reduced.front() == '%';
}

std::vector<DatLine> SignificantDatLines(const std::vector<std::string>& lines)
{
    std::vector<DatLine> significant;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string reduced = ReduceDatLine(lines[i]);
        if (!IsDatComment(reduced))
            significant.push_back({static_cast<int>(i), std::move(reduced)});
    }
    return significant;
}

std::vector<DatItem> DatItems(const std::string& reduced)
{
    std::vector<std::string> words;
    int n = 0;
    SplitWords(reduced, words, n);
    std::vector<DatItem> items;
    items.reserve(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j)
        items.push_back({words[j], ParseDatNumber(words[j])});
    return items;
}

bool IsDatPoint(const std::vector<DatItem>& items, std::size_t expected)
{
    if (items.size() != expected)
        return false;
    for (const DatItem& item : items)
        if (!item.Value)
            return false;
    return true;
}
