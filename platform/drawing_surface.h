#pragma once
// The drawing surface of a text window (the output window's drawing area,
// the message box): a persistent image measured in twips, with a current
// drawing position, text printing and lines. Reports draw on it without
// knowing whether it is a window or a recording made by a test.
#include <cstdint>
#include <string>

#include "platform/fonts.h"
#include "platform/text_metric.h"

// 32-bit RGB with red in the low byte, then green, then blue.
using RgbColor = std::uint32_t;
constexpr RgbColor Rgb(int r, int g, int b)
{
    return static_cast<RgbColor>(r) | (static_cast<RgbColor>(g) << 8) | (static_cast<RgbColor>(b) << 16);
}

class DrawingSurface : public TextMetric {
public:
    // Clears the image to the background colour; the position goes to (0, 0).
    virtual void Clear() = 0;
    // The background colour; the image takes it at the next Clear.
    virtual void SetBackColor(RgbColor color) = 0;
    virtual RgbColor BackColor() const = 0;

    virtual void SetFont(const FontSpec& font) = 0;
    virtual void SetForeColor(RgbColor color) = 0;
    virtual RgbColor ForeColor() const = 0;
    virtual void SetDrawWidth(int pixels) = 0;
    virtual int DrawWidth() const = 0;

    virtual void SetCurrentX(double twips) = 0;
    virtual void SetCurrentY(double twips) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;

    // TextWidth and TextHeight (TextMetric) measure in the current font.

    // Prints at the current position (its top-left corner) in the fore
    // colour on a transparent background; the position moves to the end of
    // the text on the same line.
    virtual void Print(const std::string& text) = 0;

    // A line from (x1, y1) to (x2, y2) in twips, drawn in the given colour
    // and the current draw width; the position moves to (x2, y2).
    virtual void Line(double x1, double y1, double x2, double y2, RgbColor color) = 0;

    // The size of one pixel of the surface, in twips.
    virtual double PixelWidthTwips() const = 0;
    virtual double PixelHeightTwips() const = 0;

    // Shows what was drawn at once, without waiting for the event loop.
    virtual void Refresh() = 0;
};
