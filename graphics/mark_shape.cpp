/*
 * Maps a mark type to its shape and fill, and builds the corners of the polygon shapes. Each
 * polygon is sized so that its area equals πR², the area of the circle of radius R.
 */
#include "graphics/mark_shape.h"

#include <cmath>
#include <numbers>

MarkShapeKind MarkShapeOf(int markType)
{
    // A type of 0 or below has no shape: the remainder keeps the sign.
    switch ((markType - 1) % 5 + 1) {
    case 1:
        return MarkShapeKind::TriangleUp;
    case 2:
        return MarkShapeKind::TriangleDown;
    case 3:
        return MarkShapeKind::Square;
    case 4:
        return MarkShapeKind::Diamond;
    case 5:
        return MarkShapeKind::Circle;
    default:
        return MarkShapeKind::None;
    }
}

bool MarkFilledBlack(int markType) { return markType > 5; }

std::vector<PixelPoint> MarkVertices(MarkShapeKind shape, double X, double Y, double R)
{
    const double area = std::numbers::pi * R * R;
    const double s = std::sqrt(area);                              // square side
    // An equilateral triangle of side a has area √3·a²/4, solved here for a.
    const double a = std::sqrt(4 * area / std::numbers::sqrt3);    // triangle side
    const double d = s / std::numbers::sqrt2;                      // diamond half-diagonal
    // The centroid lies a third of the height (a√3/2) above the base and two thirds below the
    // apex.
    const double below = a / (2 * std::numbers::sqrt3);            // centroid to base
    const double apex = a / std::numbers::sqrt3;                   // centroid to apex
    switch (shape) {
    case MarkShapeKind::TriangleUp:
        // Y grows downwards, so the upward apex sits at Y - apex.
        return {{X - a / 2, Y + below}, {X, Y - apex}, {X + a / 2, Y + below}};
    case MarkShapeKind::TriangleDown:
        return {{X - a / 2, Y - below}, {X, Y + apex}, {X + a / 2, Y - below}};
    case MarkShapeKind::Square:
        return {{X - s / 2, Y + s / 2}, {X - s / 2, Y - s / 2}, {X + s / 2, Y - s / 2}, {X + s / 2, Y + s / 2}};
    case MarkShapeKind::Diamond:
        return {{X - d, Y}, {X, Y - d}, {X + d, Y}, {X, Y + d}};
    case MarkShapeKind::Circle:
    case MarkShapeKind::None:
        break;
    }
    return {};
}
