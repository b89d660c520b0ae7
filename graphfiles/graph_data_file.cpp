/*
 * Reads a plot data file into GraphData. Significant lines come from SignificantDatLines. The
 * third of them gives the count and, by having a second item, shows that a dx column is present.
 * Later lines that IsDatPoint accepts are appended until the count is reached.
 */
#include "graphfiles/graph_data_file.h"

#include "analysis/dat_format.h"
#include "formula/data_number.h"
#include "platform/file_lines.h"

std::optional<GraphData> ReadGraphDataFile(const std::string& file)
{
    const auto lines = TryReadFileLines(file);
    if (!lines)
        return std::nullopt;
    const std::vector<DatLine> significant = SignificantDatLines(*lines);
    if (significant.size() < 3)
        return std::nullopt;
    const std::vector<DatItem> countItems = DatItems(significant[2].Reduced);
    if (countItems.empty() || !countItems[0].Value)
        return std::nullopt;
    const double count = RoundHalfEven(*countItems[0].Value);
    if (count < 0 || count > kMaxDatPoints)
        return std::nullopt;

    GraphData data;
    data.HasDx = countItems.size() > 1;
    const std::size_t expected = data.HasDx ? 4 : 3;
    const auto wanted = static_cast<int>(count);
    // A zero entry at the front of each column keeps the points numbered from 1.
    data.X.push_back(0);
    data.Y.push_back(0);
    data.Dx.push_back(0);
    data.Dy.push_back(0);
    for (std::size_t k = 3; k < significant.size() && data.N < wanted; ++k) {
        const std::vector<DatItem> items = DatItems(significant[k].Reduced);
        if (!IsDatPoint(items, expected))
            continue;
        ++data.N;
        data.X.push_back(*items[0].Value);
        data.Y.push_back(*items[1].Value);
        data.Dx.push_back(data.HasDx ? *items[2].Value : 0.0);
        // dy is the last expected item on the line: the fourth when dx is present, the third
        // otherwise.
        data.Dy.push_back(*items[expected - 1].Value);
    }
    return data;
}
