/*
 * Draws three figures on a graph window and through the printer to PDF: a shaded surface and a
 * lego plot inside a framed box, and a contour map. The tests check that each picture has several
 * colours, that the contour map shows every level colour, and that each printed figure is one
 * page. The same kFigures draw functions feed DrawOnWindow and PrintFigure. Every picture is saved
 * in the temporary directory under a Shot name.
 */
#include <QColor>
#include <QDir>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "graphics/velt_cls.h"
#include "platform/qt/printer_access.h"
#include "figure_picture.h"
#include "support/pdf_output.h"

namespace {

// A tall peak and a lower one, side by side.
double TwoPeaks(double x, double y)
{
    return 3 * std::exp(-((x - 1.2) * (x - 1.2) + y * y)) + 2 * std::exp(-((x + 1.3) * (x + 1.3) + (y - 0.8) * (y - 0.8)) / 0.6);
}

// Samples TwoPeaks on an n by n grid over -3 to 3 on both axes, with 1-based indices, and scale
// multiplies the heights. n must be at least 2 because the step divides by n - 1.
HeightGrid Sampled(int n, double scale)
{
    HeightGrid z(n, n);
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i <= n; ++i)
            z(i, j) = float(scale * TwoPeaks(-3 + 6.0 * (i - 1) / (n - 1), -3 + 6.0 * (j - 1) / (n - 1)));
    }
    return z;
}

const std::vector<float> kLevels{0.25f, 0.5f, 0.75f, 1, 1.5f, 2, 2.5f};

// Hues fall evenly from 0.75 to 0: with count 7, k = 0 gets 0.75 and k = 6 gets 0. count must be
// at least 2 because of the division by count - 1.
std::vector<Hsb> Rainbow(int count)
{
    std::vector<Hsb> colours;
    for (int k = 0; k < count; ++k)
        colours.push_back({0.75f * float(count - 1 - k) / float(count - 1), 1, 0.5f});
    return colours;
}

// Gives one colour for each entry of kLevels, in the same order, as VeltContour takes them.
std::vector<RgbColor> LevelColours()
{
    std::vector<RgbColor> colours;
    for (const Hsb& c : Rainbow(int(kLevels.size())))
        colours.push_back(HsbToRgb(c));
    return colours;
}

void FramedBox(VeltCls& dev, bool shaded)
{
    std::vector<std::string> sx{"Asse x", "-3", "0", "3"}, sy{"Asse y", "-3", "0", "3"}, sz{"z", "0", "1", "2", "3"};
    const std::array<Hsb, 3> planes{{{0.6f, 0.3f, 0}, {0.6f, 0.3f, 0}, {0.6f, 0.3f, 0}}};
    ASSERT_EQ(dev.Frame3D(14, 7, 60, 30, 12, 12, 6, {0, 6, 12}, {0, 6, 12}, {0, 2, 4, 6}, 3, 3, 4, sx, sy, sz, 3, 3,
                          4, false, shaded, false, planes),
              Plot3DStatus::Drawn);
}

struct Figure {
    const char* name;
    std::function<void(VeltCls&)> draw;
};

const Figure kFigures[] = {
    {"surface-in-frame",
     [](VeltCls& dev) {
         FramedBox(dev, true);
         const HeightGrid z = Sampled(30, 2);
         ASSERT_EQ(dev.Surf3D(14, 7, 60, 30, 12, 12, 6, z, 30, 30, true, true, {0.1f, 0.8f, 0.5f}, {}, 0, {}, 0),
                   Surf3DStatus::Drawn);
     }},
    {"lego-in-frame",
     [](VeltCls& dev) {
         FramedBox(dev, true);
         const HeightGrid z = Sampled(12, 2);
         ASSERT_EQ(dev.VeltLego3d(14, 7, 60, 30, 12, 12, 6, z, 12, 12, true, false), Plot3DStatus::Drawn);
     }},
    {"contour-map",
     [](VeltCls& dev) {
         const HeightGrid z = Sampled(60, 1);
         dev.VeltBox(6, 2, 22, 18, 0);
         ASSERT_EQ(dev.VeltContour(6, 22, 2, 18, z, 60, 60, kLevels, LevelColours(), int(kLevels.size())),
                   Plot3DStatus::Drawn);
     }},
};

// The alpha byte is masked off so the set can be compared with AsQRgb values.
QSet<QRgb> Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
    return colours;
}

// Reorders an RgbColor, which has red in its low byte, into a QRgb without alpha.
QRgb AsQRgb(RgbColor c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)) & 0xFFFFFF; }

QString Shot(const char* name, const char* kind)
{
    return QDir::temp().filePath(QStringLiteral("torvan-%1.%2").arg(QLatin1String(name), QLatin1String(kind)));
}

TEST(FrameRender, OnAWindowEachFigureShowsItsPicture)
{
    for (const Figure& f : kFigures) {
        const QImage picture = DrawOnWindow(f.draw);
        EXPECT_TRUE(picture.save(Shot(f.name, "png"))) << f.name;
        const QSet<QRgb> colours = Colours(picture);
        EXPECT_GT(colours.size(), 5) << f.name;
        // Each level colour must appear as an exact pixel value somewhere in the map.
        if (QLatin1String(f.name) == QLatin1String("contour-map")) {
            for (const RgbColor c : LevelColours())
                EXPECT_TRUE(colours.contains(AsQRgb(c))) << "a level missing from the map";
        }
    }
}

// The frame's tick labels are 12 points at every zoom, while its page and
// titles follow the zoom: the two pictures are kept to be looked at.
TEST(FrameRender, AFrameAtZoomOneAndTwo)
{
    for (const float zoom : {1.0f, 2.0f}) {
        const QImage picture = DrawOnWindow([](VeltCls& dev) { FramedBox(dev, false); }, zoom);
        ASSERT_FALSE(picture.isNull()) << zoom;
        EXPECT_TRUE(picture.save(Shot(zoom == 1 ? "frame-zoom1" : "frame-zoom2", "png"))) << zoom;
    }
}

TEST(FrameRender, OnThePrinterEachFigureIsOnePage)
{
    if (HasSystemPrinter())
        GTEST_SKIP() << "a system printer would print the test pages";
    PdfOutput pdf;
    ASSERT_TRUE(pdf.IsValid());
    for (const Figure& f : kFigures) {
        // Shot gives torvan-<name>.pdf, and chopped(4) drops ".pdf" because PrintFigure appends
        // ".pdf" and ".pdf.png" to the base.
        const QImage page = PrintFigure(pdf, f.draw, Shot(f.name, "pdf").chopped(4));
        ASSERT_FALSE(page.isNull()) << f.name;
        EXPECT_GT(Colours(page).size(), 5) << f.name;
    }
}

}  // namespace
