#include "graphfiles/split_graph_args.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "formula/data_number.h"

namespace {

// Takes the text before the next comma of s (the whole of s when it has
// none) and leaves s after that comma; false when s is used up.
bool NextToken(std::string_view& s, std::string_view& token, bool& ended)
{
    if (ended)
        return false;
    const auto comma = s.find(',');
    token = s.substr(0, comma);
    if (comma == std::string_view::npos) {
        ended = true;
        s = {};
    } else {
        s.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

GraphArgs SplitGraphArgs(const GraParTable& table, std::string_view args, int nNum, int nInt)
{
    GraphArgs out;
    std::string_view s = args;
    bool ended = false;
    std::string_view token;
    for (int k = 0; k < nNum + nInt; ++k) {
        std::optional<double> value;
        if (NextToken(s, token, ended))
            value = GraphArgValue(table, token);
        if (!value) {
            out.Err = true;
            return out;
        }
        if (k < nNum) {
            out.Numbers.push_back(*value);
            continue;
        }
        const double rounded = RoundHalfEven(*value);
        if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max()) {
            out.Err = true;
            return out;
        }
        out.Integers.push_back(static_cast<int>(rounded));
    }
    out.Rest = std::string(s);
    return out;
}
