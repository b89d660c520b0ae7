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
    image_ = ScreenImage(QSize(1, 1), twipsX_, twipsY_, ToQColor(back_));
    MeasureGlyphs();
}

void ImageSurface::MeasureGlyphs()
{
    const QFontMetricsF metrics(font_, &image_);
    for (std::size_t code = 0; code < glyphs_.size(); ++code) {
        const QString shown = OemToQString(std::string(1, static_cast<char>(code)));
        const QRectF ink = metrics.tightBoundingRect(shown);
        glyphs_[code] = {metrics.horizontalAdvance(shown), metrics.ascent() + ink.top(),
                         metrics.ascent() + ink.bottom()};
    }
}

void ImageSurface::Resize(QSize pixels)
{
    if (pixels == image_.size() || pixels.isEmpty())
        return;
    QImage grown = ScreenImage(pixels, twipsX_, twipsY_, ToQColor(back_));
    QPainter(&grown).drawImage(0, 0, image_);
    image_ = std::move(grown);
}

double ImageSurface::TextWidth(const std::string& text) const
{
    return QFontMetricsF(font_, &image_).horizontalAdvance(OemToQString(text)) * twipsX_;
}

// One line of text: the height of the font, whatever the characters.
double ImageSurface::TextHeight(const std::string&) const
{
    return QFontMetricsF(font_, &image_).height() * twipsY_;
}

void ImageSurface::Clear()
{
    image_.fill(ToQColor(back_));
    marks_.Clear(back_);
    x_ = 0;
    y_ = 0;
}

void ImageSurface::SetFont(const FontSpec& font)
{
    fontSpec_ = font;
    font_ = ToQFont(font);
    MeasureGlyphs();
}

void ImageSurface::Print(const std::string& text)
{
    const QString shown = OemToQString(text);
    const QFontMetricsF metrics(font_, &image_);
    SurfaceText mark{x_ / twipsX_, y_ / twipsY_, {}, 0, 0, text, fontSpec_, fore_};
    mark.Ends.reserve(text.size());
    double end = mark.X;
    double inkTop = metrics.ascent();
    double inkBottom = metrics.ascent();
    for (const char c : text) {
        const Glyph& glyph = glyphs_[static_cast<unsigned char>(c)];
        mark.Ends.push_back(end += glyph.Advance);
        inkTop = std::min(inkTop, glyph.InkTop);
        inkBottom = std::max(inkBottom, glyph.InkBottom);
    }
    mark.InkTop = mark.Y + inkTop;
    mark.InkBottom = mark.Y + inkBottom;
    QPainter painter(&image_);
    PaintSurfaceText(painter, mark, font_);
    x_ += metrics.horizontalAdvance(shown) * twipsX_;
    marks_.AddText(std::move(mark));
}

void ImageSurface::Line(double x1, double y1, double x2, double y2, RgbColor color)
{
    QPainter painter(&image_);
    painter.setPen(QPen(ToQColor(color), drawWidth_));
    painter.drawLine(QPointF(x1 / twipsX_, y1 / twipsY_), QPointF(x2 / twipsX_, y2 / twipsY_));
    marks_.AddLine({x1 / twipsX_, y1 / twipsY_, x2 / twipsX_, y2 / twipsY_, color, drawWidth_});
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
    PaintSurfaceMarks(painter, marks_, QRectF(image_.rect()), twipsY_);
}
