/*
 * A drawing backend that draws nothing: each call is appended to Calls as one text line, the
 * call's name followed by its numbers, and the surface size, text metrics and flood-fill result
 * come from fixed formulas rather than a device. As a printer it sizes the surface from the
 * printable area in centimetres at the given dots per inch; as a window, at 15 twips per pixel.
 */
#include "platform/recording_backend.h"
#include "platform/twips.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace {

// Window pixels are 15 twips each, as on a 96-dpi screen.
constexpr double kWindowTwipsPerPixel = 15;

std::string PathPaintName(PathPaint paint)
{
    switch (paint) {
    case PathPaint::Stroke:
        return "Stroke";
    case PathPaint::Fill:
        return "Fill";
    case PathPaint::StrokeAndFill:
        return "StrokeAndFill";
    }
    // Reached only for a value outside the three enumerators; the recorded name is then just "Path
    // ".
    return {};
}

// Flattens points to x1 y1 x2 y2 ..., the order every point list is recorded in.
std::vector<double> Coordinates(const std::vector<PixelPoint>& points)
{
    std::vector<double> numbers;
    for (const PixelPoint& p : points) {
        numbers.push_back(p.X);
        numbers.push_back(p.Y);
    }
    return numbers;
}

}  // namespace

// printerDotsPerInch is used only when printer is true, and there it divides kTwipsPerInch, so it
// must not be zero.
RecordingBackend::RecordingBackend(bool printer, PageCm printable, int printerDotsPerInch)
    : printer_(printer), printable_(printable), dotsPerInch_(printerDotsPerInch)
{
}

void RecordingBackend::Record(const std::string& name, const std::vector<double>& numbers)
{
    std::ostringstream line;
    line << std::setprecision(10) << name;
    for (const double n : numbers)
        line << ' ' << n;
    Calls.push_back(line.str());
}

bool RecordingBackend::Start(const GraphStart& start)
{
    // Started keeps the last GraphStart given.
    Started = start;
    if (printer_) {
        // The long and short sides are taken whichever way the printable area is given, so the
        // orientation comes from start.Landscape alone.
        const double longSide = std::max(printable_.Width, printable_.Height) * kTwipsPerCm;
        const double shortSide = std::min(printable_.Width, printable_.Height) * kTwipsPerCm;
        const double twipsPerDot = kTwipsPerInch / dotsPerInch_;
        const double width = start.Landscape ? longSide : shortSide;
        const double height = start.Landscape ? shortSide : longSide;
        // Example: at 600 dpi a dot is 1440 / 600 = 2.4 twips, so a 10800-twip side becomes 4500
        // dots.
        surface_.PixW = static_cast<int>(std::lround(width / twipsPerDot));
        surface_.PixH = static_cast<int>(std::lround(height / twipsPerDot));
        // The twip sizes are recomputed from the rounded dot counts, so each is an exact multiple
        // of one dot.
        surface_.ScrW = surface_.PixW * twipsPerDot;
        surface_.ScrH = surface_.PixH * twipsPerDot;
    } else {
        // Example: an inner width of 7500 twips gives 500 pixels.
        surface_.PixW = static_cast<int>(std::lround(start.InnerWidthTwips / kWindowTwipsPerPixel));
        surface_.PixH = static_cast<int>(std::lround(start.InnerHeightTwips / kWindowTwipsPerPixel));
        surface_.ScrW = surface_.PixW * kWindowTwipsPerPixel;
        surface_.ScrH = surface_.PixH * kWindowTwipsPerPixel;
    }
    Record(std::string("Start ") + (start.Landscape ? "landscape" : "portrait"), {});
    return true;
}

void RecordingBackend::SetForeColor(RgbColor color)
{
    // Each colour and style setter keeps its value in a field as well as recording the call.
    fore_ = color;
    Record("SetForeColor", {double(color)});
}
void RecordingBackend::SetFillColor(RgbColor color)
{
    fill_ = color;
    Record("SetFillColor", {double(color)});
}
void RecordingBackend::SetFillStyle(int style)
{
    fillStyle_ = style;
    Record("SetFillStyle", {double(style)});
}
void RecordingBackend::SetLine(int widthPixels, int style)
{
    lineWidth_ = widthPixels;
    lineStyle_ = style;
    Record("SetLine", {double(widthPixels), double(style)});
}
void RecordingBackend::SetClip(const PixelRect& rect)
{
    Record("SetClip", {double(rect.Left), double(rect.Top), double(rect.Right), double(rect.Bottom)});
}

void RecordingBackend::Line(PixelPoint from, PixelPoint to) { Record("Line", {from.X, from.Y, to.X, to.Y}); }
void RecordingBackend::Lines(const std::vector<PixelPoint>& points) { Record("Lines", Coordinates(points)); }
void RecordingBackend::Polyline(const std::vector<PixelPoint>& points) { Record("Polyline", Coordinates(points)); }
void RecordingBackend::PolyBezier(const std::vector<PixelPoint>& points)
{
    Record("PolyBezier", Coordinates(points));
}
void RecordingBackend::Path(const std::vector<PixelPoint>& points, PathPaint paint)
{
    Record("Path " + PathPaintName(paint), Coordinates(points));
}
void RecordingBackend::FillSolid(const std::vector<PixelPoint>& points, RgbColor color)
{
    std::vector<double> numbers = Coordinates(points);
    // The colour follows the coordinates as the last number.
    numbers.push_back(color);
    Record("FillSolid", numbers);
}
void RecordingBackend::Circle(PixelPoint centre, double radius) { Record("Circle", {centre.X, centre.Y, radius}); }
void RecordingBackend::Circles(const std::vector<PixelPoint>& centres, double radius)
{
    // The radius comes first, then the centres' coordinates.
    std::vector<double> numbers{radius};
    const std::vector<double> coordinates = Coordinates(centres);
    numbers.insert(numbers.end(), coordinates.begin(), coordinates.end());
    Record("Circles", numbers);
}

bool RecordingBackend::FloodFill(PixelPoint seed, RgbColor limit)
{
    Record("FloodFill", {seed.X, seed.Y, double(limit)});
    // A flood fill is reported as done only on a window; on a printer it fails.
    return !printer_;
}

void RecordingBackend::Text(PixelPoint topLeft, const std::string& text, const GraphFont& font,
                            double angleDegrees)
{
    Record("Text " + font.Name + " '" + text + "'", {topLeft.X, topLeft.Y, font.Points, angleDegrees});
}

double RecordingBackend::PixelsPerPoint() const
{
    const double twipsPerPixel = printer_ ? kTwipsPerInch / dotsPerInch_ : kWindowTwipsPerPixel;
    // A point is 20 twips: 4/3 of a pixel in a window, 20 / 2.4 ≈ 8.33 dots at 600 dpi.
    return 20 / twipsPerPixel;
}

PixelPoint RecordingBackend::TextSize(const std::string& text, const GraphFont& font) const
{
    // Every character is half the font's height wide: 5 characters at 12 points in a window are 16
    // pixels high and 40 wide.
    const double height = font.Points * PixelsPerPoint();
    return {static_cast<double>(text.size()) * height / 2, height};
}

// The ascent is taken as 80% of the height: 12.8 pixels for 12 points in a window.
double RecordingBackend::TextAscent(const GraphFont& font) const { return font.Points * PixelsPerPoint() * 0.8; }

CharWidthTable RecordingBackend::CharWidths(const GraphFont& font) const
{
    CharWidthTable widths;
    // Every entry gets the same width, half the height, as TextSize assumes per character.
    widths.fill(font.Points * PixelsPerPoint() / 2);
    return widths;
}

void RecordingBackend::Clear() { Record("Clear", {}); }
void RecordingBackend::Refresh() { Record("Refresh", {}); }
void RecordingBackend::Hide() { Record("Hide", {}); }
void RecordingBackend::Show() { Record("Show", {}); }

// Printing the picture is only recorded and always reports success.
bool RecordingBackend::PrintPicture(bool landscape)
{
    Record(std::string("PrintPicture ") + (landscape ? "landscape" : "portrait"), {});
    return true;
}

bool RecordingBackend::EndDocument()
{
    Record("EndDocument", {});
    return true;
}
