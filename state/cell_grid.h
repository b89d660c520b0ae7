#pragma once
// The character cell of the text windows (the output window, the input
// form): text and frames are placed by row and column, counted from 1.
// Whichever window was laid out last sets the grid, and every placement
// uses it, so a caller draws into the window it last laid out.
#include <string>

#include "platform/drawing_surface.h"

struct CellGrid {
    // Width and height of the text "A" in the window's font, in whole twips.
    int CharW = 0;
    int CharH = 0;
};

// Sets the drawing position to the top-left corner of the cell.
void LocateCell(const CellGrid& grid, DrawingSurface& form, int row, int col);

// Frame styles: a single etched frame, a double one, and a single one with
// an inner shadow on its bottom and right sides.
enum CellFrameStyle : int { kFrameSingle = 1, kFrameDouble = 2, kFrameShadow = 3 };

// An etched frame through the centres of the corner cells (rows r1..r2,
// columns c1..c2, in either order), with the title centred in the first row
// inside it. Any style other than 2 and 3 draws the single frame.
void DrawCellFrame(const CellGrid& grid, DrawingSurface& form, int r1, int c1, int r2, int c2, int style,
                   const std::string& title);
