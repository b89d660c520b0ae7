#include "analysis/dat_format.h"

#include <algorithm>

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

std::vector<std::string> DatItems(const std::string& reduced)
{
    std::vector<std::string> items;
    std::size_t pos = reduced.find_first_not_of(' ');
    while (pos != std::string::npos) {
        const std::size_t end = reduced.find(' ', pos);
        items.push_back(reduced.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? end : reduced.find_first_not_of(' ', end);
    }
    if (items.empty())
        items.emplace_back();
    return items;
}
