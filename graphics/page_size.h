#pragma once
// The page of a graph: the printer's printable area, turned to the
// orientation the graph asks for.
#include <string>

struct PageSize {
    double Width = 0;   // cm
    double Height = 0;  // cm
    int kOri = 1;       // 1 portrait, 2 landscape
};

// The sides are sorted first, so a printer that is already in landscape gives
// the same page as in portrait. "LANDSCAPE" in any letter case gives
// landscape; any other text portrait.
PageSize PageFromPrintable(double printableWidth, double printableHeight,
                           const std::string& orientation);
