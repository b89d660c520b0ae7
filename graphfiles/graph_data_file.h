#pragma once
// The data files that DATI, SPEZZATA and CURVA draw. They are read as the
// data-file reader reads them: comment lines ("%") and blank lines are
// skipped, the first two significant lines are the legends, the third the
// count (a second item on it says that an x-uncertainty column is present),
// then one point a line: x, y, [dx,] dy. The points actually present are
// taken, up to the count; a line that is not a point is passed over.
//
// The file is outside input: only a regular file is read (a FIFO or a device
// would block the program), and a count beyond kMaxDatPoints is refused.
#include <optional>
#include <string>
#include <vector>

struct GraphData {
    std::vector<double> X, Y, Dx, Dy;  // points 1..N, element 0 unused
    int N = 0;
    bool HasDx = false;
};

// The points of file, nothing when it cannot be read or its header is not
// that of a data file.
std::optional<GraphData> ReadGraphDataFile(const std::string& file);
