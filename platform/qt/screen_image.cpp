/*
 * Makes a window's backing image filled with one colour, with its dots per metre set from twips
 * per pixel so text is measured at the screen's resolution.
 */
#include "platform/qt/screen_image.h"

#include <cmath>

#include "platform/twips.h"

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

int DotsPerMetre(double twipsPerPixel)
{
    // Example: 15 twips per pixel is 1440 / 15 = 96 dots per inch, and 96 / 0.0254 rounds to 3780
    // dots per metre.
    return static_cast<int>(std::lround(kTwipsPerInch / twipsPerPixel * kInchesPerMetre));
}

}  // namespace

QImage ScreenImage(QSize pixels, double twipsPerPixelX, double twipsPerPixelY, const QColor& fill)
{
    QImage image(pixels, QImage::Format_RGB32);
    // A size Qt cannot allocate gives a null image, returned without resolution or fill.
    if (image.isNull())
        return image;
    image.setDotsPerMeterX(DotsPerMetre(twipsPerPixelX));
    image.setDotsPerMeterY(DotsPerMetre(twipsPerPixelY));
    image.fill(fill);
    return image;
}
