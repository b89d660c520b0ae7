#pragma once
// A drawing step the device cannot do: a coordinate that is not a finite
// number, a point index beyond the arrays given, an unknown line type, a
// curve through two points of one pixel column, a dash state without a
// length. The device traps none of these; the caller that runs a figure or
// a graph file catches the error and reports it, and nothing of the failed
// step reaches the surface.
#include <stdexcept>

class GraphError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
