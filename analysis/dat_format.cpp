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
