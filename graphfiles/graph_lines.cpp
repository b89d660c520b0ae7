#include "graphfiles/graph_lines.h"

#include "shell/trim_blanks.h"

std::vector<std::string> GraphLogicalLines(const std::vector<std::string>& physical)
{
    std::vector<std::string> logical;
    std::string joined;
    bool continued = false;
    for (std::size_t i = 1; i < physical.size(); ++i) {
        joined += TrimBlanks(physical[i]);
        continued = !joined.empty() && joined.back() == '&';
        if (continued) {
            joined.pop_back();
            continue;
        }
        logical.push_back(std::move(joined));
        joined.clear();
    }
    if (continued)
        logical.push_back(std::move(joined));
    return logical;
}
