#include "analysis/read_data_file.h"

#include <array>
#include <utility>

#include "analysis/check_data_file.h"
#include "analysis/dat_format.h"
#include "analysis/oem_to_graph_text.h"
#include "formula/data_number.h"
#include "platform/file_lines.h"
#include "state/run_state.h"

namespace {

// The values of a point line, when it is one: exactly expected items, every
// one a number.
bool PointValues(std::string_view line, int expected, std::array<double, 4>& values)
{
    std::array<std::string_view, 4> items;
    if (SplitDatItems(line, items) != expected)
        return false;
    for (int j = 0; j < expected; ++j) {
        const auto value = ParseDatNumber(items[static_cast<std::size_t>(j)]);
        if (!value)
            return false;
        values[static_cast<std::size_t>(j)] = *value;
    }
    return true;
}

}  // namespace

bool ReadDataFile(RunState& state, const std::string& file, const DataFileCheck& check)
{
    FileLineReader reader(file);
    if (!reader.IsOpen() || !(reader.File().Identity() == check.Identity))
        return false;
    const int n = check.Valid;
    const bool hasDx = check.HasDx;
    const int expected = hasDx ? 4 : 3;
    DataSet data;
    data.DatHasDx = hasDx;
    data.NDat = n;
    ResizeDataArrays(data, n);
    int significant = 0;
    int p = 0;
    std::string_view line;
    while ((p < n || significant < 2) && reader.Next(line)) {
        if (ClassifyDatLine(line, reader.Cut()) != DatLineKind::Significant)
            continue;
        ++significant;
        // The legends are kept exactly as in the file, leading blanks included.
        if (significant == 1)
            data.DatLegX = OemToGraphText(std::string(line));
        else if (significant == 2)
            data.DatLegY = OemToGraphText(std::string(line));
        std::array<double, 4> v{};
        if (significant < 4 || !PointValues(line, expected, v))
            continue;
        ++p;
        data.DatX[p] = v[0];
        data.DatY[p] = v[1];
        if (hasDx) {
            data.DatDx[p] = v[2];
            data.DatDy[p] = v[3];
        } else {
            data.DatDy[p] = v[2];
        }
    }
    // A file rewritten in its place while it was read shows it in its size
    // or times even where the points read happen to be as many.
    FileIdentity now;
    if (p != n || reader.Failed() || !reader.File().CurrentIdentity(now) || !(now == check.Identity))
        return false;
    state.Data = std::move(data);
    state.DatFile = file;
    state.DatOk = true;
    ResizeModelCurve(state.Curve, n);
    return true;
}
