#include "analysis/read_data_file.h"

#include <vector>

#include "analysis/dat_format.h"
#include "analysis/oem_to_graph_text.h"
#include "platform/file_lines.h"
#include "state/run_state.h"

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
    const std::vector<DatLine> significant = SignificantDatLines(lines);
    const std::size_t expected = hasDx ? 4 : 3;
    // The legends are kept exactly as in the file, leading blanks included.
    if (significant.size() >= 1)
        data.DatLegX = OemToGraphText(lines[static_cast<std::size_t>(significant[0].Number)]);
    if (significant.size() >= 2)
        data.DatLegY = OemToGraphText(lines[static_cast<std::size_t>(significant[1].Number)]);
    int p = 0;
    for (std::size_t k = 4; k <= significant.size() && p < n; ++k) {
        const std::vector<DatItem> items = DatItems(significant[k - 1].Reduced);
        if (!IsDatPoint(items, expected))
            continue;
        ++p;
        data.DatX[p] = *items[0].Value;
        data.DatY[p] = *items[1].Value;
        if (hasDx) {
            data.DatDx[p] = *items[2].Value;
            data.DatDy[p] = *items[3].Value;
        } else {
            data.DatDy[p] = *items[2].Value;
        }
    }
}
