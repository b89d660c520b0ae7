#include "platform/qt/image_surface.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/qt/font_map.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/screen_image.h"
#include "platform/qt/surface_marks_painter.h"

ImageSurface::ImageSurface(double twipsPerPixelX, double twipsPerPixelY, std::function<void()> onRefresh)
    : twipsX_(twipsPerPixelX), twipsY_(twipsPerPixelY), onRefresh_(std::move(onRefresh))
{
    image_ = ScreenImage(QSize(1, 1), twipsX_, twipsY_, ToQColor(back_));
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
}

void ImageSurface::Print(const std::string& text)
{
    const QString shown = OemToQString(text);
    const QFontMetricsF metrics(font_, &image_);
    SurfaceText mark{x_ / twipsX_, y_ / twipsY_, {}, 0, 0, text, fontSpec_, fore_};
    mark.Ends.reserve(text.size());
    for (qsizetype i = 1; i <= shown.size(); ++i)
        mark.Ends.push_back(mark.X + metrics.horizontalAdvance(shown.left(i)));
    const QRectF ink = metrics.tightBoundingRect(shown);
    mark.InkTop = mark.Y + metrics.ascent() + ink.top();
    mark.InkBottom = mark.Y + metrics.ascent() + ink.bottom();
    QPainter painter(&image_);
    PaintSurfaceText(painter, mark, twipsY_);
    x_ += (mark.Ends.empty() ? 0 : mark.Ends.back() - mark.X) * twipsX_;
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
