#pragma once
// The marks of a graph. A mark type names a shape and a fill: types 1 to 5
// are the triangle with its apex up, the triangle with its apex down, the
// square, the diamond (a square turned by 45 degrees) and the circle,
// hollow (white inside); types 6 to 10 (and every fifth type above) repeat
// them filled black. Every shape has the area of the circle of the mark's
// radius, so that marks of one size look equally heavy whatever their
// shape; the triangles are centred on their centroid.
#include <vector>

#include "platform/graph_backend.h"

enum class MarkShapeKind { None, TriangleUp, TriangleDown, Square, Diamond, Circle };

MarkShapeKind MarkShapeOf(int markType);
// Black inside (types above 5) rather than white.
bool MarkFilledBlack(int markType);

// The corners of a polygon mark of radius R centred on (X, Y), in device
// units with y downwards; empty for the circle and for no shape.
std::vector<PixelPoint> MarkVertices(MarkShapeKind shape, double X, double Y, double R);
