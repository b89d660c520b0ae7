#pragma once
// What a 3D frame, a lego plot or a contour map did: drew, or refused input
// it cannot draw. A refusal comes before anything is drawn.
enum class Plot3DStatus {
    Drawn,
    BadGridSize,     // too few points or columns along a side
    HeightsMissing,  // the height grid is smaller than the counts ask for
    HeightNotFinite,
    NoLevels,        // a contour map without a level
    LevelsMissing,   // fewer levels or level colours than counted
    LevelNotFinite,
    BadBox,          // a box side of length 0, or a view or box that is not a number
    TicksMissing,    // fewer tick positions, or labels, than the counts ask for
    TickNotFinite,
};
