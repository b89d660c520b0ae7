/*
 * Draws text and lines onto a persistent image through one painter, which Painter opens on first
 * use and EndPainting closes before the image is read, resized or cleared. Each drawing is also
 * recorded as a mark, so Redraw can paint it again on another device. Positions arrive in twips
 * and are divided by the twips per pixel before drawing. Text is measured with the glyph table
 * that MeasureGlyphs refills for each font, which gives every text mark its character ends and ink
 * extent.
 */
#include "platform/qt/image_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/qt/font_map.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/screen_image.h"
#include "platform/qt/surface_marks_painter.h"

ImageSurface::ImageSurface(double twipsPerPixelX, double twipsPerPixelY, std::function<void()> onRefresh)
    : twipsX_(twipsPerPixelX), twipsY_(twipsPerPixelY), onRefresh_(std::move(onRefresh))
{
    // The image starts at one pixel so the font metrics below have the image as their device;
    // Resize gives it a real size later.
    image_ = ScreenImage(QSize(1, 1), twipsX_, twipsY_, ToQColor(back_));
    metrics_ = QFontMetricsF(font_, &image_);
    MeasureGlyphs();
}

ImageSurface::~ImageSurface() = default;

const QImage& ImageSurface::Image() const
{
    EndPainting();
    return image_;
}

QPainter& ImageSurface::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setFont(font_);
    }
    return *painter_;
}

void ImageSurface::SetPen(const QColor& color, int width)
{
    QPainter& painter = Painter();
    const QPen& pen = painter.pen();
    if (pen.color() != color || pen.width() != width || pen.style() != Qt::SolidLine)
        painter.setPen(QPen(color, width));
}

void ImageSurface::EndPainting() const
{
    painter_.reset();
}

void ImageSurface::MeasureGlyphs()
{
    for (std::size_t code = 0; code < glyphs_.size(); ++code) {
        // Each of the 256 codes is measured alone, as code page 437 shows it. The tight box is
        // relative to the baseline, so adding the ascent makes ink top and bottom offsets below
        // the top of the cell; e.g. ascent 9 and box top -7 give InkTop 2.
        const QString shown = OemToQString(std::string(1, static_cast<char>(code)));
        const QRectF ink = metrics_.tightBoundingRect(shown);
        glyphs_[code] = {metrics_.horizontalAdvance(shown), metrics_.ascent() + ink.top(),
                         metrics_.ascent() + ink.bottom()};
    }
}

void ImageSurface::Resize(QSize pixels)
{
    // An empty size is refused so the image never becomes null; the same size needs no copy.
    if (pixels == image_.size() || pixels.isEmpty())
        return;
    EndPainting();
    QImage grown = ScreenImage(pixels, twipsX_, twipsY_, ToQColor(back_));
    // The old drawing is copied to the corner of a new image filled with the background; on
    // shrinking, whatever lies past the new size is cut off.
    QPainter(&grown).drawImage(0, 0, image_);
    image_ = std::move(grown);
}

double ImageSurface::TextWidth(const std::string& text) const
{
    return metrics_.horizontalAdvance(OemToQString(text)) * twipsX_;
}

// One line of text: the height of the font, whatever the characters.
double ImageSurface::TextHeight(const std::string&) const
{
    return metrics_.height() * twipsY_;
}

void ImageSurface::Clear()
{
    EndPainting();
    image_.fill(ToQColor(back_));
    // Marks are cleared with the pixels so a later Redraw does not bring back what was cleared.
    marks_.Clear(back_);
    x_ = 0;
    y_ = 0;
}

void ImageSurface::SetFont(const FontSpec& font)
{
    fontSpec_ = font;
    font_ = ToQFont(font);
    metrics_ = QFontMetricsF(font_, &image_);
    if (painter_)
        painter_->setFont(font_);
    MeasureGlyphs();
}

void ImageSurface::Print(const std::string& text)
{
    const QString shown = OemToQString(text);
    // The mark is placed in pixels; e.g. x_ of 1500 twips at 15 twips per pixel puts it at pixel
    // 100.
    SurfaceText mark{x_ / twipsX_, y_ / twipsY_, {}, 0, 0, text, fontSpec_, fore_};
    mark.Ends.reserve(text.size());
    double end = mark.X;
    double inkTop = metrics_.ascent();
    double inkBottom = metrics_.ascent();
    for (const char c : text) {
        const Glyph& glyph = glyphs_[static_cast<unsigned char>(c)];
        // Each character's end is the running sum of advances from the mark's left edge; the ink
        // bounds start at the baseline and widen to cover every glyph, so an empty text has ink of
        // zero height.
        mark.Ends.push_back(end += glyph.Advance);
        inkTop = std::min(inkTop, glyph.InkTop);
        inkBottom = std::max(inkBottom, glyph.InkBottom);
    }
    mark.InkTop = mark.Y + inkTop;
    mark.InkBottom = mark.Y + inkBottom;
    SetPen(ToQColor(fore_), 1);
    // Text is drawn from its baseline, so the top-left position is moved down by the ascent.
    Painter().drawText(QPointF(mark.X, mark.Y + metrics_.ascent()), shown);
    x_ += metrics_.horizontalAdvance(shown) * twipsX_;
    marks_.AddText(std::move(mark));
}

void ImageSurface::Line(double x1, double y1, double x2, double y2, RgbColor color)
{
    SetPen(ToQColor(color), drawWidth_);
    Painter().drawLine(QPointF(x1 / twipsX_, y1 / twipsY_), QPointF(x2 / twipsX_, y2 / twipsY_));
    marks_.AddLine({x1 / twipsX_, y1 / twipsY_, x2 / twipsX_, y2 / twipsY_, color, drawWidth_});
    // The current position moves to the line's end, kept in twips.
    x_ = x2;
    y_ = y2;
}

void ImageSurface::Refresh()
{
    if (onRefresh_)
        onRefresh_();
}

void ImageSurface::Redraw(QPainter& painter) const
{
    // The marks, not the pixels, are painted, so a printer's painter gets the drawing at its own
    // resolution.
    PaintSurfaceMarks(painter, marks_, QRectF(image_.rect()), twipsY_);
}
