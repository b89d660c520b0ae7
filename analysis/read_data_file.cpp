#include "analysis/read_data_file.h"

#include <optional>
#include <vector>

#include "analysis/dat_format.h"
#include "analysis/data_number.h"
#include "analysis/file_lines.h"
#include "analysis/oem_to_graph_text.h"
#include "shell/path_words.h"
#include "shell/run_state.h"

namespace {

// The values of a point line, nothing when it is not one (the checker
// counted only lines of the expected number of numeric items).
std::optional<std::vector<double>> PointValues(const std::string& reduced, int expected)
{
    std::vector<std::string> items;
    int n = 0;
    SplitWords(reduced, items, n);
    if (n != expected)
        return std::nullopt;
    std::vector<double> values(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        const auto value = ParseDatNumber(items[j]);
        if (!value)
            return std::nullopt;
        values[j] = *value;
    }
    return values;
}

}  // namespace

void ReadDataFile(RunState& state, const std::string& file, int n, bool hasDx)
{
    DataSet& data = state.Data;
    state.DatFile = file;
    state.DatOk = true;
    data.DatHasDx = hasDx;
    data.NDat = n;
    ResizeDataArrays(data, n);
    ResizeModelCurve(state.Curve, n);

    const std::vector<std::string> lines = ReadFileLines(file);
    const int expected = hasDx ? 4 : 3;
    int k = 0;
    int p = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string reduced = ReduceDatLine(lines[i]);
        if (IsDatComment(reduced))
            continue;
        ++k;
        if (k == 1) {
            data.DatLegX = OemToGraphText(lines[i]);
        } else if (k == 2) {
            data.DatLegY = OemToGraphText(lines[i]);
        } else if (k >= 4) {
            const auto v = PointValues(reduced, expected);
            if (!v || p == n)
                continue;
            ++p;
            data.DatX[p] = (*v)[1];
            data.DatY[p] = (*v)[2];
            if (hasDx) {
                data.DatDx[p] = (*v)[3];
                data.DatDy[p] = (*v)[4];
            } else {
                data.DatDy[p] = (*v)[3];
            }
        }
    }
}
