#pragma once
// The device's own dash engine: walks a dash state (pen_pattern.h) along a
// segment, reports the pieces that the pen draws and leaves the state at the
// segment's end, so that the next segment of a polyline goes on with the
// pattern where this one stopped.
//
// Element lengths are whole twips (one byte each): where a segment ends
// inside an element, the element is split at the nearest whole twip; its
// rest goes to the front of the state and its used part to the end, where
// the next split element of the walk joins it again. A walk of a whole
// pattern's length therefore gives back the state it started from, which is
// what lets a walk skip whole periods of a segment that lies off the
// surface.
#include <functional>
#include <string>

// A drawn piece from..to, in twips from the start of the segment.
using DashPiece = std::function<void(double from, double to)>;

// Walks length twips. Throws GraphError for a state without a pen-state
// byte and an element, or whose elements are all 0 (the walk would never
// advance), and for a length that is negative or not finite.
void DashWalk(std::string& LinPat, double length, const DashPiece& drawn);

// Walks length twips of which only visibleFrom..visibleTo can show: the
// parts before and after that are walked as whole periods skipped and the
// rest, so that a segment far beyond the surface costs no more than one
// across it, and the state at its end is the one a full walk gives.
void DashSegment(std::string& LinPat, double length, double visibleFrom, double visibleTo,
                 const DashPiece& drawn);

// The interval of distances from (x, y) along the unit direction (ux, uy),
// between 0 and length, that lies inside the rectangle left..right,
// top..bottom; from > to when the segment misses it.
struct DistanceRange {
    double From = 0;
    double To = 0;
};
DistanceRange InsideRectangle(double x, double y, double ux, double uy, double length, double left, double top,
                              double right, double bottom);
