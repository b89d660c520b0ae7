/*
 * Tests the Qt GraphWindow backend through VeltCls. The window's size follows the printable page
 * and the scale, and its persistent Picture matches what the widget shows. Clear, hide and show
 * act on the window. A far clip does not hide the drawing, and a clip does not carry over to a
 * later graph. Batched Lines and Circles paint the same pixels as single calls. Several tests draw
 * on the window directly, using pixel points that xUsr2Pixel and yUsr2Pixel give after VeltXMap
 * and VeltYMap.
 */
#include <QDir>
#include <QPixmap>
#include <cmath>
#include <gtest/gtest.h>

#include "graphics/velt_cls.h"
#include "platform/qt/graph_window.h"
#include "platform/qt/printer_access.h"
#include "platform/qt/screen_metrics.h"

namespace {

TEST(GraphWindow, TheWindowIsThePageMagnifiedByHalfTheScale)
{
    const PageCm area = PrintableAreaCm();
    const double longSide = std::max(area.Width, area.Height);
    const double shortSide = std::min(area.Width, area.Height);
    for (const float scale : {1.0f, 2.0f, 2.5f}) {
        GraphWindow window;
        VeltCls dev;
        dev.VeltCaption = "TORVAN: Grafico Dati";
        ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", scale));
        const double widthTwips = window.width() * ScreenMetricsOf().TwipsPerPixelX;
        const double heightTwips = window.height() * ScreenMetricsOf().TwipsPerPixelY;
        // 566.93 is twips per centimetre (1440 per inch over 2.54). Landscape puts the long side
        // across, and the tolerance is one pixel.
        EXPECT_NEAR(widthTwips, longSide * 566.93 * scale / 2, ScreenMetricsOf().TwipsPerPixelX) << scale;
        EXPECT_NEAR(heightTwips, shortSide * 566.93 * scale / 2, ScreenMetricsOf().TwipsPerPixelY) << scale;
        EXPECT_EQ(window.Picture().size(), window.size());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("TORVAN: Grafico Dati"));
    }
}

TEST(GraphWindow, WithoutAPrinterThePageIsTheDefaultA4PrintableArea)
{
    // A system printer would supply its own page, so only the fallback page is checked here.
    if (HasSystemPrinter())
        GTEST_SKIP() << "the page comes from the system printer";
    const PageCm area = PrintableAreaCm();
    EXPECT_GT(area.Width, 19);
    EXPECT_LE(area.Width, 21);
    EXPECT_GT(area.Height, 28);
    EXPECT_LE(area.Height, 29.7);
}

// A small figure through the backend: a clipped frame, lines, a filled
// path, circles and turned text.
void DrawSample(VeltCls& dev, GraphWindow& window)
{
    ASSERT_TRUE(dev.VeltXMap(3, 25, 0, 10));
    ASSERT_TRUE(dev.VeltYMap(3, 17, -1, 1));
    auto point = [&](double x, double y) {
        return PixelPoint{double(dev.xUsr2Pixel(x)), double(dev.yUsr2Pixel(y))};
    };
    // The frame is drawn before VeltClip is called, so the clip does not apply to it.
    window.Polyline({point(0, -1), point(10, -1), point(10, 1), point(0, 1), point(0, -1)});
    dev.VeltClip(0, -1, 10, 1);
    dev.VeltColor(Rgb(200, 0, 0));
    std::vector<PixelPoint> wave;
    for (int i = 0; i <= 200; ++i)
        wave.push_back(point(i * 0.05, 1.3 * std::sin(i * 0.05 * 1.5)));
    window.SetLine(2, 0);
    // SetLine(2, 0) widens the pen for the wave only, and SetLine(1, 0) brings it back before the
    // path.
    window.Polyline(wave);
    dev.VeltFillColor(Rgb(0, 120, 255));
    dev.VeltFillStyle(6);
    window.SetLine(1, 0);
    window.Path({point(6, -0.8), point(9, -0.8), point(7.5, 0.2)}, PathPaint::StrokeAndFill);
    dev.VeltFillStyle(0);
    dev.VeltColor(0);
    for (int i = 1; i <= 9; ++i)
        window.Circle(point(i, 0.5 - 0.1 * i), 5);
    window.Text(point(0.3, 0.9), "Torvan \x82 \xe0", {"Arial", 12}, 0);
    window.Text(point(-0.6, -0.5), "y", {"Arial", 12}, 90);
    dev.VeltRefresh();
}

TEST(GraphWindow, AGrabbedWindowShowsItsPersistentPicture)
{
    GraphWindow window;
    VeltCls dev;
    dev.VeltCaption = "TORVAN: Grafico Prova";
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 1.5f));
    DrawSample(dev, window);

    // Both images are converted to RGB32 so the comparison does not depend on their stored
    // formats.
    const QImage grabbed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = window.Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grabbed.size(), picture.size());
    EXPECT_TRUE(grabbed == picture);
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::black))
        << "nothing was drawn outside the figure";
    const QString png = QDir::temp().filePath(QStringLiteral("torvan-graph-window.png"));
    EXPECT_TRUE(grabbed.save(png));

    dev.VeltClear();
    EXPECT_EQ(window.Picture().pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::white));
    dev.VeltHide();
    EXPECT_FALSE(window.isVisible());
    dev.VeltShow();
    EXPECT_TRUE(window.isVisible());
}

}  // namespace

namespace {

TEST(GraphWindow, NeitherAFarClipNorTheClipOfAnEarlierGraphHidesTheDrawing)
{
    GraphWindow window;
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 1));
    // A clip a trillion units wide must not stop a line across the window from showing.
    dev.VeltClip(-1e12, -1e12, 1e12, 1e12);
    window.Line({0, 100}, {400, 100});
    EXPECT_EQ(window.Picture().pixelColor(200, 100), QColor(Qt::black));

    dev.VeltClip(0, 0, 1, 1);  // a corner of a centimetre at the bottom left
    VeltCls next;
    // A new VeltCls started on the same window begins without the earlier graph's clip, so the
    // line at row 50 shows.
    ASSERT_TRUE(next.VeltGrStr(window, "LANDSCAPE", 1));
    window.Line({0, 50}, {400, 50});
    EXPECT_EQ(window.Picture().pixelColor(200, 50), QColor(Qt::black));
}

}  // namespace

namespace {

// Counts the pixels of any colour other than white.
int DrawnPixels(const QImage& picture)
{
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixelColor(x, y) != QColor(Qt::white);
    }
    return drawn;
}

// A chain of lines and a run of overlapping circles paint exactly what their
// pieces paint one by one, in thin, wide and dashed pens; the picture shows
// everything drawn whenever it is read, also between drawings.
TEST(GraphWindow, ChainsAndRunsPaintAsTheirPiecesOneByOne)
{
    std::vector<PixelPoint> chain;
    for (int i = 0; i <= 300; ++i)
        chain.push_back({20 + i * 1.37, 150 + 60 * std::sin(i * 0.05) + 0.3 * i});
    // Centres step by about 0.7 pixels while the radius is 2.83, so neighbouring circles overlap
    // heavily.
    std::vector<PixelPoint> centres;
    for (int i = 0; i < 400; ++i)
        centres.push_back({30 + i * 0.61, 200 - i * 0.37 + 0.26 * std::sin(i * 0.7)});
    // Each pair is a pen width and a style: width 1 and width 3 in style 0, and width 2 in style
    // 1.
    for (const auto& [width, style] : {std::pair{1, 0}, {3, 0}, {2, 1}}) {
        GraphWindow together;
        GraphWindow oneByOne;
        VeltCls a;
        VeltCls b;
        ASSERT_TRUE(a.VeltGrStr(together, "LANDSCAPE", 1));
        ASSERT_TRUE(b.VeltGrStr(oneByOne, "LANDSCAPE", 1));
        // Both windows get the same pen, fill and clip, so batched against single calls is the
        // only difference.
        for (GraphWindow* window : {&together, &oneByOne}) {
            window->SetLine(width, style);
            window->SetFillStyle(0);
            window->SetFillColor(Rgb(255, 255, 255));
            window->SetClip({10, 10, 400, 260});
        }
        together.Lines(chain);
        together.Circles(centres, 2.83);
        for (std::size_t i = 1; i < chain.size(); ++i)
            oneByOne.Line(chain[i - 1], chain[i]);
        for (const PixelPoint& centre : centres)
            oneByOne.Circle(centre, 2.83);
        const int drawn = DrawnPixels(together.Picture());
        EXPECT_GT(drawn, 1000) << width << ' ' << style;
        EXPECT_TRUE(together.Picture() == oneByOne.Picture()) << width << ' ' << style;

        // Reading the picture again after more drawing must show the new line too.
        together.Lines({{20, 20}, {380, 20}});
        EXPECT_GT(DrawnPixels(together.Picture()), drawn) << width << ' ' << style;
    }
}

}  // namespace
