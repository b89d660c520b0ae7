#include "platform/qt/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kDefaultDotsPerInch = 96;

double DotsPerInch(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kDefaultDotsPerInch;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : kDefaultDotsPerInch;
}

}  // namespace

double ScreenTwipsPerPixelX() { return kTwipsPerInch / DotsPerInch(true); }
double ScreenTwipsPerPixelY() { return kTwipsPerInch / DotsPerInch(false); }
