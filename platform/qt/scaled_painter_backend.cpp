#include "platform/qt/scaled_painter_backend.h"

#include <algorithm>

#include "platform/qt/printer_access.h"
#include "platform/twips.h"

ScaledPainterBackend::ScaledPainterBackend(QPainter& painter, SurfaceSize window) : painter_(painter), window_(window)
{
    // Hatches are as far apart as in the window, not as the device's dots.
    painter_.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    PainterOpened(painter_);
    SetClip({0, 0, window_.PixW, window_.PixH});
}

PageCm ScaledPainterBackend::PrintableArea() const { return PrintableAreaCm(); }

void ScaledPainterBackend::SetClip(const PixelRect& rect)
{
    const int left = std::clamp(rect.Left, 0, window_.PixW);
    const int top = std::clamp(rect.Top, 0, window_.PixH);
    PainterBackend::SetClip({left, top, std::clamp(rect.Right, left, window_.PixW),
                             std::clamp(rect.Bottom, top, window_.PixH)});
}

// Points of the painter's device, scaled so that a font takes as many of the
// painter's units as it took pixels on the window.
double ScaledPainterBackend::FontScale() const
{
    const int deviceDpi = painter_.device()->logicalDpiY();
    if (deviceDpi <= 0 || window_.PixH <= 0 || window_.ScrH <= 0)
        return 1;
    const double windowDpi = kTwipsPerInch * window_.PixH / window_.ScrH;
    return windowDpi / deviceDpi;
}
