/*
 * Paints a text window's recorded marks on any painter: fonts are rescaled from the surface's
 * resolution to the device's, then PaintSurfaceMarks fills the area and draws texts, boxes and
 * lines in their order, with the painter's state saved around it.
 */
#include "platform/qt/surface_marks_painter.h"

#include <QFontMetricsF>

#include "platform/qt/font_map.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/qt_color.h"
#include "platform/twips.h"

// The points are scaled by the surface's resolution over the device's, so
// that the font takes as many of the painter's units as it takes pixels on
// the surface.
QFont SurfaceFont(const QPainter& painter, const FontSpec& spec, double twipsPerPixelY)
{
    QFont font = ToQFont(spec);
    const int deviceDpi = painter.device()->logicalDpiY();
    const double surfaceDpi = kTwipsPerInch / twipsPerPixelY;
    // Example: a 96-dpi surface on a 600-dpi device makes a 12-point font 12 × 96 / 600 = 1.92
    // points; a device reporting no dpi keeps the size ToQFont gave.
    if (deviceDpi > 0 && surfaceDpi != deviceDpi)
        font.setPointSizeF(spec.Size * surfaceDpi / deviceDpi);
    return font;
}

void PaintSurfaceText(QPainter& painter, const SurfaceText& text, const QFont& font)
{
    painter.setFont(font);
    painter.setPen(ToQColor(text.Color));
    // Metrics are taken on the painter's device, so the ascent is in the same units as the scaled
    // font.
    const QFontMetricsF metrics(font, painter.device());
    // The mark's Y is the top of the text while drawText wants the baseline, hence the ascent
    // added.
    painter.drawText(QPointF(text.X, text.Y + metrics.ascent()), OemToQString(text.Text));
}

void PaintSurfaceMarks(QPainter& painter, const SurfaceMarks& marks, const QRectF& area, double twipsPerPixelY)
{
    // Save and restore keep the clip, pen and font set here from reaching the caller's later
    // painting.
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, ToQColor(marks.Background()));
    for (const SurfaceMark& mark : marks.Marks()) {
        if (const auto* text = std::get_if<SurfaceText>(&mark)) {
            PaintSurfaceText(painter, *text, SurfaceFont(painter, text->Font, twipsPerPixelY));
        } else if (const auto* box = std::get_if<SurfaceBox>(&mark)) {
            painter.fillRect(QRectF(QPointF(box->Left, box->Top), QPointF(box->Right, box->Bottom)),
                             ToQColor(box->Color));
        } else {
            // Any mark that is neither a text nor a box is taken as a line.
            const auto& line = std::get<SurfaceLine>(mark);
            painter.setPen(QPen(ToQColor(line.Color), line.Width));
            painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
        }
    }
    painter.restore();
}
