/*
 * Centres a dialog horizontally on the main window's frame and puts its top a given number of
 * twips below that frame's top.
 */
#include "analysis/qt/dialog_placement.h"

#include "platform/qt/screen_metrics.h"

void PlaceBelowTopOf(QWidget& dialog, const QWidget& main, double topOffsetTwips)
{
    const ScreenMetrics screen = ScreenMetricsOf(main.screen());
    // The frame is known once the platform window exists.
    dialog.winId();
    const QRect outer = main.frameGeometry();
    // Frame width is the outer width minus the client width; adding it back gives the dialog's
    // outer width for the centring.
    const int frameWidth = dialog.frameGeometry().width() - dialog.width();
    const int outerWidth = dialog.width() + frameWidth;
    dialog.move(outer.left() + (outer.width() - outerWidth) / 2,
                outer.top() + TwipsToPixels(topOffsetTwips, screen.TwipsPerPixelY));
}
