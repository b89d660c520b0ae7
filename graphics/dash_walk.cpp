/*
 * Walks a dash state one element at a time. Each step uses up the front element, or the part of it
 * that fits, reports pen-down pieces to drawn, and moves the used length to the back so the
 * pattern repeats. DashSegment chains three walks: a skip up to the visible part, a drawn walk
 * across it, and a skip over the rest. Each skip is reduced modulo the period. InsideRectangle
 * supplies the visible interval.
 */
#include "graphics/dash_walk.h"

#include <cmath>
#include <numeric>

#include "graphics/graph_error.h"
#include "graphics/pen_pattern.h"
#include "graphics/pixel_round.h"

namespace {

// Bytes are read unsigned, so an element is 0 to 255 twips.
int Code(char element) { return static_cast<unsigned char>(element); }
char Element(int twips) { return static_cast<char>(static_cast<unsigned char>(twips)); }

// The sum of the element lengths; the first byte is the pen state and is not counted.
int Period(const std::string& LinPat)
{
    if (LinPat.size() < 2)
        throw GraphError("dash state without an element");
    const int period = std::accumulate(LinPat.begin() + 1, LinPat.end(), 0,
                                       [](int sum, char element) { return sum + Code(element); });
    if (period == 0)
        throw GraphError("dash state whose elements have no length");
    return period;
}

void AddToLast(std::string& elements, int twips) { elements.back() = Element(Code(elements.back()) + twips); }

}  // namespace

void DashWalk(std::string& LinPat, double length, const DashPiece& drawn)
{
    // Called only for its checks, so a bad state throws before anything is drawn.
    Period(LinPat);
    // The negated comparison also rejects NaN.
    if (!(length >= 0) || !std::isfinite(length))
        throw GraphError("dash walk over a length that is not a number");
    std::string elements = LinPat.substr(1);
    // With an odd count, the last element has the same pen state as the first. The first length
    // moved back is therefore merged into the last element rather than appended, which leaves an
    // even count.
    bool odd = elements.size() % 2 == 1;
    bool down = LinPat.front() == kPenDown;
    double p = 0;
    while (p < length) {
        const int e = Code(elements.front());
        std::string after = elements.substr(1);
        const double rest = length - p;
        // A whole element fits: it is used up and moved to the back, and the pen flips. An element
        // of 0 flips the pen without drawing.
        if (e <= rest) {
            if (down && e > 0)
                drawn(p, p + e);
            p += e;
            if (odd && !after.empty()) {
                AddToLast(after, e);
                elements = after;
                odd = false;
            } else {
                elements = after + Element(e);
            }
            down = !down;
        } else {
            if (down)
                drawn(p, length);
            p = length;
            // The element is split at a whole twip, so that its two parts
            // still add up to it.
            const int used = RoundPixel(rest);
            if (odd && !after.empty()) {
                AddToLast(after, used);
                elements = Element(e - used) + after;
                odd = false;
            } else {
                elements = Element(e - used) + after + Element(used);
            }
        }
    }
    // The pen-state byte is rebuilt from the pen as the walk leaves it.
    LinPat = (down ? kPenDown : kPenUp) + elements;
}

void DashSegment(std::string& LinPat, double length, double visibleFrom, double visibleTo, const DashPiece& drawn)
{
    const int period = Period(LinPat);
    if (!(length >= 0) || !std::isfinite(length))
        throw GraphError("dash walk over a length that is not a number");
    if (visibleFrom <= 0 && visibleTo >= length) {
        DashWalk(LinPat, length, drawn);
        return;
    }
    const DashPiece none = [](double, double) {};
    // Nothing shows, so only the state must advance, by the length modulo the period.
    if (!(visibleFrom < visibleTo)) {
        DashWalk(LinPat, std::fmod(length, period), none);
        return;
    }
    // The visible part is widened to whole twips and kept within 0..length, and pieces are shifted
    // back to segment distances. Example: period 30, length 100, visible 42.3..57.8 gives a skip
    // of 12, a drawn walk of 16 and a skip of 42 mod 30 = 12. That is 40 twips in all, the same as
    // 100 modulo 30.
    const double from = std::max(0.0, std::floor(visibleFrom));
    const double to = std::min(length, std::ceil(visibleTo));
    DashWalk(LinPat, std::fmod(from, period), none);
    DashWalk(LinPat, to - from, [&](double a, double b) { drawn(from + a, from + b); });
    DashWalk(LinPat, std::fmod(length - to, period), none);
}

DistanceRange InsideRectangle(double x, double y, double ux, double uy, double length, double left, double top,
                              double right, double bottom)
{
    double from = 0;
    double to = length;
    // Each side cuts the distances at which the point lies on its inner side.
    const auto cut = [&](double position, double direction, double low, double high) {
        // Parallel to these two sides, the whole segment is inside or none of it; to = -1 marks
        // none.
        if (direction == 0) {
            if (position < low || position > high)
                to = -1;
            return;
        }
        // The distances where the line meets the two sides, swapped when the direction is
        // negative.
        double a = (low - position) / direction;
        double b = (high - position) / direction;
        if (a > b)
            std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    };
    cut(x, ux, left, right);
    cut(y, uy, top, bottom);
    // Also taken when a bound is NaN; {1, 0} is the empty range.
    if (!(from <= to))
        return {1, 0};
    return {from, to};
}
