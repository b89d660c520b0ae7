/*
 * Draws a fixed height field with Surf3D in three looks: shaded, banded, and level lines. It
 * checks the colours that reach a window picture and a printed page. DrawSurface picks the colour
 * and level counts for each look from kLevels and Rainbow. Colours collects the saturated pixels,
 * and HasColour converts a device colour to Qt's layout for lookup. The window and PDF shots are
 * saved in the temporary folder.
 */
#include <QColor>
#include <QDir>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/velt_cls.h"
#include "platform/qt/printer_access.h"
#include "figure_picture.h"
#include "support/pdf_output.h"

namespace {

// A hill beside a hollow on a gentle slope, 40 x 40 points.
HeightGrid Landscape()
{
    // Grid indices run from 1 to 40, so x and y run from -3.25 to 3.25. The hill peaks at height 3
    // near x = 1, y = 0, and the hollow at -2 near x = -1.5, y = 1, both tilted by 0.2 y.
    constexpr int kSide = 40;
    HeightGrid z(kSide, kSide);
    for (int j = 1; j <= kSide; ++j) {
        for (int i = 1; i <= kSide; ++i) {
            const double x = (i - 20.5) / 6, y = (j - 20.5) / 6;
            z(i, j) = float(3 * std::exp(-((x - 1) * (x - 1) + y * y)) -
                            2 * std::exp(-((x + 1.5) * (x + 1.5) + (y - 1) * (y - 1)) / 0.8) + 0.2 * y);
        }
    }
    return z;
}

// Ten levels between the bottom of the hollow (-1.8) and the top of the hill (3).
const std::vector<float> kLevels{-1.6f, -1.12f, -0.64f, -0.16f, 0.32f, 0.8f, 1.28f, 1.76f, 2.24f, 2.72f};

std::vector<Hsb> Rainbow(int count)
{
    std::vector<Hsb> colours;
    for (int k = 0; k < count; ++k)
        colours.push_back({0.75f * float(count - 1 - k) / float(count - 1), 1, 0.5f});
    return colours;
}

enum class Look { Shaded, Banded, LevelLines };

struct Figure {
    const char* name;
    Look look;
};
const Figure kFigures[] = {{"shaded", Look::Shaded}, {"banded", Look::Banded}, {"level-lines", Look::LevelLines}};

void DrawSurface(VeltCls& dev, Look look)
{
    const HeightGrid z = Landscape();
    const bool shaded = look != Look::LevelLines;
    // Banded needs one colour more than the ten levels (11). Shaded passes no levels, and level
    // lines passes one colour per level.
    const int colours = look == Look::Banded ? int(kLevels.size()) + 1 : int(kLevels.size());
    const int levels = look == Look::Shaded ? 0 : int(kLevels.size());
    // A failing ASSERT here only returns from DrawSurface; the calling test goes on.
    ASSERT_EQ(dev.Surf3D(14, 8, 60, 30, 13, 13, 5, z, z.Nx(), z.Ny(), shaded, look == Look::Shaded,
                         {0.58f, 0.8f, 0.5f}, kLevels, levels, Rainbow(colours), colours),
              Surf3DStatus::Drawn);
}

// The colours of an image that are not grey (outlines, background).
QSet<QRgb> Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // hsvSaturation runs from 0 to 255, so grey and near-grey pixels are skipped. Masking
            // drops alpha so the values compare with HasColour's.
            if (c.hsvSaturation() > 40)
                colours.insert(c.rgb() & 0xFFFFFF);
        }
    }
    return colours;
}

bool HasColour(const QSet<QRgb>& colours, RgbColor wanted)
{
    // The device colour keeps red in its low byte, so 0x123456 becomes red 0x56, green 0x34, blue
    // 0x12.
    const QRgb rgb = qRgb(int(wanted & 0xFF), int((wanted >> 8) & 0xFF), int((wanted >> 16) & 0xFF)) & 0xFFFFFF;
    return colours.contains(rgb);
}

QString Shot(const char* name, const char* kind)
{
    return QDir::temp().filePath(QStringLiteral("torvan-surface-%1.%2").arg(QLatin1String(name), QLatin1String(kind)));
}

TEST(SurfaceRender, OnAWindowEachLookShowsItsColours)
{
    for (const Figure& f : kFigures) {
        const QImage picture = DrawOnWindow([&](VeltCls& dev) { DrawSurface(dev, f.look); });
        EXPECT_TRUE(picture.save(Shot(f.name, "png"))) << f.name;
        const QSet<QRgb> colours = Colours(picture);
        const std::vector<Hsb> rainbow = Rainbow(int(kLevels.size()) + 1);
        switch (f.look) {
        case Look::Shaded:
            // many shades of one hue
            EXPECT_GT(colours.size(), 30) << f.name;
            for (const QRgb c : colours)
                EXPECT_NEAR(QColor(c).hsvHueF(), 0.58, 0.02) << f.name;
            break;
        case Look::Banded: {
            QSet<int> hues;
            for (const QRgb c : colours)
                hues.insert(int(std::lround(QColor(c).hsvHueF() * 360 / 10)));
            EXPECT_GE(hues.size(), 9) << f.name << ": a band for nearly every level";
            break;
        }
        case Look::LevelLines:
            // every level crosses the surface, each in its own colour
            for (int m = 1; m <= int(kLevels.size()); ++m)
                EXPECT_TRUE(HasColour(colours, HsbToRgb(Rainbow(int(kLevels.size()))[std::size_t(m - 1)])))
                    << f.name << " level " << m;
            break;
        }
    }
}

TEST(SurfaceRender, OnThePrinterEachLookIsOnePageInColour)
{
    if (HasSystemPrinter())
        GTEST_SKIP() << "a system printer would print the test pages";
    PdfOutput pdf;
    ASSERT_TRUE(pdf.IsValid());
    for (const Figure& f : kFigures) {
        const QString shot = Shot(f.name, "pdf");
        // The shot path is passed without its ".pdf" suffix.
        const QImage page = PrintFigure(pdf, [&](VeltCls& dev) { DrawSurface(dev, f.look); }, shot.chopped(4));
        ASSERT_FALSE(page.isNull()) << f.name;
        EXPECT_GT(Colours(page).size(), 5) << f.name;
    }
}

}  // namespace
