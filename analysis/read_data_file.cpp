#include "analysis/read_data_file.h"

#include <vector>

#include "analysis/dat_format.h"
#include "analysis/data_number.h"
#include "analysis/file_lines.h"
#include "analysis/oem_to_graph_text.h"
#include "shell/run_state.h"

namespace {

double Item(const std::vector<std::string>& items, std::size_t j)
{
    return ParseDatNumber(items[j]).value_or(0.0);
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
    const std::size_t expected = hasDx ? 4 : 3;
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
            // The checker counted only the lines with the right number of
            // numeric items; the others are not points.
            const std::vector<std::string> items = DatItems(reduced);
            if (items.size() != expected || p == n)
                continue;
            bool numeric = true;
            for (const std::string& item : items)
                numeric = numeric && ParseDatNumber(item).has_value();
            if (!numeric)
                continue;
            ++p;
            data.DatX[p] = Item(items, 0);
            data.DatY[p] = Item(items, 1);
            if (hasDx) {
                data.DatDx[p] = Item(items, 2);
                data.DatDy[p] = Item(items, 3);
            } else {
                data.DatDy[p] = Item(items, 2);
            }
        }
    }
}
