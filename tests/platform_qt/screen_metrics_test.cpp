/*
 * Checks the conversions between pixels and twips. The factor is 1440 twips per inch divided by
 * the logical dots per inch, and it is applied to the primary screen's size and to a widget's
 * frame geometry. Twips are rounded when turned back into pixels.
 */
#include "platform/qt/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/window_rect.h"

TEST(ScreenMetrics, TwipsPerPixelFromTheLogicalResolution)
{
    EXPECT_DOUBLE_EQ(TwipsPerPixel(96), 15);
    EXPECT_DOUBLE_EQ(TwipsPerPixel(120), 12);

    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const ScreenMetrics m = ScreenMetricsOf();
    EXPECT_DOUBLE_EQ(m.TwipsPerPixelX, 1440 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(m.WidthTwips, screen->geometry().width() * m.TwipsPerPixelX);
    EXPECT_DOUBLE_EQ(m.HeightTwips, screen->geometry().height() * m.TwipsPerPixelY);
}

TEST(ScreenMetrics, WindowGeometryInTwips)
{
    QWidget w;
    w.setGeometry(10, 20, 300, 200);
    const ScreenMetrics m{15, 15, 0, 0};
    const WindowRect r = OuterRectTwips(w, m);
    EXPECT_EQ(r.Left, w.frameGeometry().left() * 15);
    EXPECT_EQ(r.Width, w.frameGeometry().width() * 15);
    EXPECT_EQ(r.Height, w.frameGeometry().height() * 15);
    // 372 / 15 = 24.8, which rounds to 25 rather than being cut to 24.
    EXPECT_EQ(TwipsToPixels(372, 15), 25);  // 24.8
}
