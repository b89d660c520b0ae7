/*
 * Converts between the screen's pixels and twips: metrics from a screen's logical dots per inch,
 * twips rounded to pixels, and a window's frame rectangle in twips.
 */
#include "platform/qt/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/window_rect.h"

ScreenMetrics ScreenMetricsOf(const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    ScreenMetrics m;
    // With no screen at all the ScreenMetrics defaults stand: 15 twips per pixel and a size of
    // zero.
    if (!screen)
        return m;
    m.TwipsPerPixelX = TwipsPerPixel(screen->logicalDotsPerInchX());
    m.TwipsPerPixelY = TwipsPerPixel(screen->logicalDotsPerInchY());
    // Example: a 1920-pixel-wide screen at 96 dpi is 1920 × 15 = 28800 twips wide.
    m.WidthTwips = screen->geometry().width() * m.TwipsPerPixelX;
    m.HeightTwips = screen->geometry().height() * m.TwipsPerPixelY;
    return m;
}

int TwipsToPixels(double twips, double twipsPerPixel)
{
    // Rounds to the nearest pixel; in the default rounding mode a half goes to the even neighbour,
    // so 22.5 gives 22.
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

WindowRect OuterRectTwips(const QWidget& window, const ScreenMetrics& screen)
{
    const QRect r = window.frameGeometry();
    // Each coordinate and extent is converted and rounded on its own, so left plus width may
    // differ by a twip from the rounded right edge.
    const auto twips = [](int pixels, double perPixel) { return static_cast<int>(std::nearbyint(pixels * perPixel)); };
    return {twips(r.left(), screen.TwipsPerPixelX), twips(r.top(), screen.TwipsPerPixelY),
            twips(r.width(), screen.TwipsPerPixelX), twips(r.height(), screen.TwipsPerPixelY)};
}

double ScreenTwipsPerPixelX()
{
    return ScreenMetricsOf().TwipsPerPixelX;
}

double ScreenTwipsPerPixelY()
{
    return ScreenMetricsOf().TwipsPerPixelY;
}
