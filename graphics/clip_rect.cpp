#include "graphics/clip_rect.h"

#include <algorithm>
#include <utility>

#include "graphics/pixel_round.h"

ClipArea ClipRectangle(int left, int top, int right, int bottom, double pixW, double pixH)
{
    if (left == right || top == bottom)
        return {{0, 0, RoundPixel(pixW), RoundPixel(pixH)}, true};
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // Only the part on the surface can clip anything; keeping to it spares
    // the drawing layer rectangles whose size overflows an int.
    const int width = RoundPixel(pixW);
    const int height = RoundPixel(pixH);
    return {{std::clamp(left, 0, width), std::clamp(top, 0, height), std::clamp(right, 0, width),
             std::clamp(bottom, 0, height)},
            false};
}
