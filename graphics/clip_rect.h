#pragma once
#include "platform/graph_backend.h"

struct ClipArea {
    PixelRect Rect;
    bool WholeSurface = false;  // the corners enclosed no area
};

// The clip rectangle of two opposite corners given in pixels, in any order.
// Corners on the same pixel column or row enclose nothing; the clip then
// becomes the whole surface of pixW x pixH pixels instead of hiding
// everything. The rectangle keeps to the surface.
ClipArea ClipRectangle(int left, int top, int right, int bottom, double pixW, double pixH);
