/*
 * Works out the row spans of a four-connected flood fill without reading the picture: the caller's
 * border test decides each pixel. An explicit stack of seed points drives the walk, and a visited
 * flag per pixel of the bounds stops any pixel from being taken twice.
 */
#include "platform/flood_fill.h"

#include <utility>

std::vector<PixelSpan> FloodSpans(const PixelRect& bounds, int seedX, int seedY,
                                  const std::function<bool(int x, int y)>& isBorder)
{
    std::vector<PixelSpan> spans;
    if (seedX < bounds.Left || seedX >= bounds.Right || seedY < bounds.Top || seedY >= bounds.Bottom)
        return spans;
    const int width = bounds.Right - bounds.Left;
    // One flag per pixel of the bounds, row by row; a marked pixel never opens again, so no span
    // is emitted twice.
    std::vector<bool> done(static_cast<std::size_t>(width) * static_cast<std::size_t>(bounds.Bottom - bounds.Top));
    const auto open = [&](int x, int y) {
        const std::size_t at = static_cast<std::size_t>(y - bounds.Top) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x - bounds.Left);
        return !done[at] && !isBorder(x, y);
    };
    const auto mark = [&](int left, int right, int y) {
        const std::size_t row = static_cast<std::size_t>(y - bounds.Top) * static_cast<std::size_t>(width);
        for (int x = left; x < right; ++x)
            done[row + static_cast<std::size_t>(x - bounds.Left)] = true;
    };

    std::vector<std::pair<int, int>> seeds{{seedX, seedY}};
    while (!seeds.empty()) {
        const auto [x, y] = seeds.back();
        seeds.pop_back();
        // Another run may have covered this seed since it was pushed; it is then skipped.
        if (!open(x, y))
            continue;
        int left = x;
        while (left > bounds.Left && open(left - 1, y))
            --left;
        int right = x + 1;
        while (right < bounds.Right && open(right, y))
            ++right;
        mark(left, right, y);
        spans.push_back({y, left, right});
        for (const int row : {y - 1, y + 1}) {
            if (row < bounds.Top || row >= bounds.Bottom)
                continue;
            bool inRun = false;
            for (int col = left; col < right; ++col) {
                const bool fillable = open(col, row);
                // Only the first open pixel of each run in the neighbouring row is pushed. For a
                // span 0..5 over a row of open, open, border, open, open, two seeds go onto the
                // stack, at columns 0 and 3.
                if (fillable && !inRun)
                    seeds.emplace_back(col, row);
                inRun = fillable;
            }
        }
    }
    return spans;
}
