#pragma once
// The geometry of a pen: its width in device pixels and the dash patterns of
// the device's own dash engine.
//
// A dash state is a string of bytes: the first is the pen state (1 down, the
// current element is drawn; 0 up, it is a gap), each following byte the
// length of one element in device twips (0 to 255), the current element
// first; drawn and blank elements alternate. A fresh pattern has an even
// number of elements and starts with a drawn one.
#include <array>
#include <string>

constexpr char kPenDown = 1;
constexpr char kPenUp = 0;

// Line style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot of a line
// type 1 or more (6 to 10 repeat 1 to 5). Throws GraphError for a type
// below 1, which names no style.
int PenStyle(int itra);

// Width in device pixels of a pen fdim tenths of a millimetre wide: on a
// window half of fdim, rounded down; on the printer fdim at the printer's
// resolution (1440 / twipsPerPixel dots per inch). Never below one pixel:
// a pen of no width would draw nothing and give the dash engine elements of
// length 0. Throws GraphError for a width that is not a finite number.
int PenWidthPixels(bool printer, double fdim, double twipsPerPixel);

// The dash states of styles 0 to 4 for a pen of the given width: the unit w
// is the pen's width in twips, at most 51 so that a dash (5 w) fits in a
// byte; dot w, dash 5 w, gap 3 w. Style 0 (solid) has no pattern.
std::array<std::string, 5> DashPatterns(int widthPixels, double twipsPerPixel);
