#include "graphics/clip_rect.h"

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
    return {{left, top, right, bottom}, false};
}
