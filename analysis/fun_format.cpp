#include "analysis/fun_format.h"

#include "shell/trim_blanks.h"

std::vector<std::string> FunctionFileItems(const std::vector<std::string>& lines)
{
    std::vector<std::string> items;
    std::string pending;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string line = TrimBlanks(lines[i]);
        if (line.empty() || line.front() == '%' || line.front() == '#')
            continue;
        const auto amp = line.find('&');
        if (amp != std::string::npos) {
            pending += line.substr(0, amp);
            continue;
        }
        items.push_back(pending + line);
        pending.clear();
    }
    return items;
}
