#pragma once
// The screen as the program measures it: twips (1440 per inch) per pixel
// from the screen's logical resolution, and its size in twips.
#include <QRect>

class QScreen;
class QWidget;
struct WindowRect;

struct ScreenMetrics {
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
    double WidthTwips = 0;
    double HeightTwips = 0;
};

// 96 dots per inch give 15 twips per pixel.
constexpr double TwipsPerPixel(double dotsPerInch)
{
    return 1440.0 / dotsPerInch;
}

// The given screen, or the primary one.
ScreenMetrics ScreenMetricsOf(const QScreen* screen = nullptr);

int TwipsToPixels(double twips, double twipsPerPixel);

// The outer geometry of a window (frame included) in twips.
WindowRect OuterRectTwips(const QWidget& window, const ScreenMetrics& screen);

// Twips per pixel of the primary screen.
double ScreenTwipsPerPixelX();
double ScreenTwipsPerPixelY();
