/*
 * Implements the recording surface: Print and Line append a record at the current position and
 * then move that position, so successive Print calls lay text out left to right and a Line leaves
 * the position at its far end.
 */
#include "platform/recording_surface.h"

RecordingSurface::RecordingSurface(double charWidthTwips, double charHeightTwips, double twipsPerPixel)
    : charWidth_(charWidthTwips), charHeight_(charHeightTwips), twipsPerPixel_(twipsPerPixel)
{
}

double RecordingSurface::TextWidth(const std::string& text) const
{
    // The width grows with the byte count: a five-character text at 120 twips a character measures
    // 600.
    return static_cast<double>(text.size()) * charWidth_;
}

double RecordingSurface::TextHeight(const std::string&) const
{
    return charHeight_;
}

void RecordingSurface::Clear()
{
    texts_.clear();
    lines_.clear();
    x_ = 0;
    y_ = 0;
}

void RecordingSurface::Print(const std::string& text)
{
    texts_.push_back({x_, y_, text, fore_});
    x_ += TextWidth(text);
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, RgbColor color)
{
    lines_.push_back({x1, y1, x2, y2, color, drawWidth_});
    x_ = x2;
    y_ = y2;
}
