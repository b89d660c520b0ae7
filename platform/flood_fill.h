#pragma once
// The area a flood fill covers, found without touching the picture: the
// pixels joined to the seed through their four neighbours that are not
// border pixels, inside the bounds. A scanline walk: each row run is found
// once and seeds the runs above and below it, so the work grows with the
// area and its border, not with the number of paths to a pixel.
#include <functional>
#include <vector>

#include "platform/graph_backend.h"

// The pixels Left .. Right - 1 of row Y.
struct PixelSpan {
    int Y = 0;
    int Left = 0;
    int Right = 0;
    friend bool operator==(const PixelSpan&, const PixelSpan&) = default;
};

// Nothing when the seed lies outside the bounds or on the border.
std::vector<PixelSpan> FloodSpans(const PixelRect& bounds, int seedX, int seedY,
                                  const std::function<bool(int x, int y)>& isBorder);
