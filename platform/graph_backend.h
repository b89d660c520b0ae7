#pragma once
// What the graphics device asks of the surface it draws a graph on: a graph
// window, the printer, or a recording made by a test. Positions are pixels
// of the drawing surface (origin top-left, y downwards); the device does all
// the geometry and hands down only finished pixel work.
#include <array>
#include <string>
#include <vector>

#include "platform/drawing_surface.h"

// Width and height of a page area in centimetres.
struct PageCm {
    double Width = 0;
    double Height = 0;
};

// What a new graph asks of its surface. A window becomes a picture of the
// page of the given inner size in twips, at the given position of its outer
// frame; the printer starts a document in the given orientation and its
// surface is the printable area of that page.
struct GraphStart {
    std::string Caption;  // code page 437
    bool Landscape = false;
    double InnerWidthTwips = 0;
    double InnerHeightTwips = 0;
    double LeftTwips = 0;
    double TopTwips = 0;
};

// The size of the drawing surface, in pixels and in twips.
struct SurfaceSize {
    int PixW = 0;
    int PixH = 0;
    double ScrW = 0;
    double ScrH = 0;
};

struct PixelPoint {
    double X = 0;
    double Y = 0;
};

// A rectangle of whole pixels; Right and Bottom lie just outside it.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A font by the name the program knows it ("Arial", "Symbol", ...) and its
// size. Text in the font "Symbol" is in that font's own encoding (Greek
// letters on the Latin ones: "a" is alpha, "D" Delta); every other font
// takes code page 437.
struct GraphFont {
    std::string Name;
    double Points = 10;
};

// Advance widths in pixels of every character code, each measured alone.
using CharWidthTable = std::array<double, 256>;

// How a closed path is painted: outlined with the pen, filled with the fill
// colour and style, or both.
enum class PathPaint { Stroke, Fill, StrokeAndFill };

class GraphBackend {
public:
    virtual ~GraphBackend() = default;

    virtual bool IsPrinter() const = 0;
    // The printable area of the printer's page in the printer's current
    // orientation; a window answers for the printer its graph stands for.
    virtual PageCm PrintableArea() const = 0;
    // Prepares the surface for a new graph; false when the device cannot
    // take one (a printer that refuses the document).
    virtual bool Start(const GraphStart& start) = 0;
    virtual SurfaceSize Surface() const = 0;

    virtual void SetForeColor(RgbColor color) = 0;
    virtual void SetFillColor(RgbColor color) = 0;
    // 0 solid, 1 transparent, 2 to 7 hatch patterns (horizontal, vertical,
    // upward diagonal, downward diagonal, cross, diagonal cross).
    virtual void SetFillStyle(int style) = 0;
    // Width in pixels; style 0 solid, 1 dash, 2 dot, 3 dash-dot,
    // 4 dash-dot-dot.
    virtual void SetLine(int widthPixels, int style) = 0;
    // The settings as last set, so a drawing can change them for its own
    // duration and put them back.
    virtual RgbColor ForeColor() const = 0;
    virtual RgbColor FillColor() const = 0;
    virtual int FillStyle() const = 0;
    virtual int LineWidth() const = 0;
    virtual int LineStyle() const = 0;
    // Every later drawing of the graph stays inside the rectangle.
    virtual void SetClip(const PixelRect& rect) = 0;

    // Line and Lines end flat at their end points, so that the dashes of a
    // pattern keep their lengths; Polyline, PolyBezier and the outlines of
    // Path and Circle join and end round.
    virtual void Line(PixelPoint from, PixelPoint to) = 0;
    // A Line from every point to the next, in one call: the segments are
    // neither joined nor capped at the points, so the chain looks exactly
    // as its lines drawn one by one.
    virtual void Lines(const std::vector<PixelPoint>& points) = 0;
    virtual void Polyline(const std::vector<PixelPoint>& points) = 0;
    // The first point, then three points (two controls and an end) for
    // every cubic Bezier segment.
    virtual void PolyBezier(const std::vector<PixelPoint>& points) = 0;
    // A closed polygon through the points.
    virtual void Path(const std::vector<PixelPoint>& points, PathPaint paint) = 0;
    // A closed polygon filled solid in the colour, without outline, whatever
    // the fill colour and style (a window's background behind a box).
    virtual void FillSolid(const std::vector<PixelPoint>& points, RgbColor color) = 0;
    // A circle outlined in the fore colour and filled with the fill.
    virtual void Circle(PixelPoint centre, double radius) = 0;
    // A Circle at every centre, in one call and in their order, each one
    // covering those before it.
    virtual void Circles(const std::vector<PixelPoint>& centres, double radius) = 0;
    // Flood fill: the pixels joined to the seed (through their four
    // neighbours) that do not have the limit colour, inside the clip, are
    // painted with the fill colour and style; a hatch leaves the pixels
    // between its lines as they were. False when nothing was filled: a
    // surface without a picture to read (the printer), or a seed on the
    // border or outside the clip.
    virtual bool FloodFill(PixelPoint seed, RgbColor limit) = 0;
    // Text (code page 437) in the fore colour on a transparent background,
    // the top-left corner of its cell at the point, turned counter-clockwise
    // by the angle in degrees about that corner.
    virtual void Text(PixelPoint topLeft, const std::string& text, const GraphFont& font,
                      double angleDegrees) = 0;
    // Width and height of a text in pixels.
    virtual PixelPoint TextSize(const std::string& text, const GraphFont& font) const = 0;
    // The distance in pixels from the top of a text's cell to its baseline.
    virtual double TextAscent(const GraphFont& font) const = 0;
    // The widths that typeset text is laid out with: Text draws a single
    // character of the font with exactly this advance.
    virtual CharWidthTable CharWidths(const GraphFont& font) const = 0;

    // A window clears its picture to white, shows what it holds at once,
    // hides or shows itself; a printer page has nothing to do for them.
    virtual void Clear() = 0;
    virtual void Refresh() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // A window prints its picture at its own size, centred on a printer
    // page of the given orientation; false when printing failed.
    virtual bool PrintPicture(bool landscape) = 0;
    // The printer ends the document (the page is printed); false when that
    // failed. A window keeps its picture.
    virtual bool EndDocument() = 0;
};
