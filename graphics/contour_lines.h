#pragma once
// The contour lines of a grid of heights as a flat map: each grid cell is
// cut along its diagonal from (i, j + 1) to (i + 1, j) into two triangles,
// and every level that crosses a triangle gives one straight segment there.
// Segments come cell by cell, row after row (j outer), triangle (0, 2, 3)
// before (0, 2, 1), levels from the lowest up.
//
// A level through a grid point gives no segment of zero length, and a level
// that runs along a shared cell edge (two corners at the level) is given
// once, not once per triangle.
#include <vector>

#include "graphics/height_grid.h"
#include "graphics/level_bands.h"

struct ContourSegment {
    int Level = 0;  // 1..nl
    LevelPoint From;
    LevelPoint To;
};

// The segments of the grid z(1..nx, 1..ny) spread over the user rectangle
// xmin..xmax by ymin..ymax, for the levels VLev(1..nl), ascending. The
// caller has checked the counts and that every value is finite.
std::vector<ContourSegment> ContourSegments(float xmin, float xmax, float ymin, float ymax, const HeightGrid& z,
                                            int nx, int ny, const std::vector<float>& VLev, int nl);
