#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/velt_cls.h"
#include "platform/qt/graph_window.h"
#include "platform/qt/printer_access.h"
#include "platform/qt/printer_graph_backend.h"
#include "support/pdf_output.h"

namespace {

// A decay measured in counts, one mark type per point, on a linear time axis
// and a logarithmic count axis: the figure a physics paper would show. The
// last point, 1 +- 1 counts, has its error bar cut at the plot area.
void DrawDecayFigure(VeltCls& dev)
{
    const double left = dev.XlLog + 5;
    const double right = dev.XrLog - 2;
    const double bottom = dev.YbLog + 4;
    const double top = dev.YtLog - 2;
    ASSERT_TRUE(dev.VeltXMap(left, right, 0, 10));
    ASSERT_TRUE(dev.VeltYMap(bottom, top, -1, 3));  // 10^-1 to 10^3 counts
    dev.VeltOaxis(0, 10, -1, 5, 3, false, true, "Tempo t (\\\\ms)");
    dev.VeltOaxis(0, 10, 3, 5, -3, false, false, "");
    dev.VeltVaxis(-1, 3, 0, 4, 3, true, true, "Conteggi N_{\\\\g}");
    dev.VeltVaxis(-1, 3, 10, 4, -3, true, false, "");
    dev.VeltClip(0, -1, 10, 3);
    for (int k = 1; k <= 10; ++k) {
        const double t = k - 0.5;
        const double n = k == 10 ? 1 : std::round(800 * std::exp(-t / 1.4));
        const std::vector<double> x{0, t};
        const std::vector<double> dx{0, 0.2};
        const std::vector<double> y{0, n};
        const std::vector<double> dy{0, std::sqrt(n)};
        dev.VeltMakeMark(1.5, k);
        dev.PlotData(x, dx, y, dy, 1, true, false, true);
    }
}

// Where a person can look at the figures: set TORVAN_FIGURE_DIR to keep them.
QString KeptFigure(const QString& name)
{
    const QString dir = qEnvironmentVariable("TORVAN_FIGURE_DIR");
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

int DarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

TEST(DecayFigure, OnAWindowEveryPartIsDrawn)
{
    GraphWindow window;
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
    DrawDecayFigure(dev);
    const QImage& picture = window.Picture();
    if (!KeptFigure("decay.png").isEmpty())
        picture.save(KeptFigure("decay.png"));
    const auto px = [&](double x, double y) { return QPoint(dev.xUsr2Pixel(x), dev.yUsr2Pixel(y)); };
    // labels left of the count axis and below the time axis, a title beyond each
    EXPECT_GT(DarkPixels(picture, QRect(QPoint(0, px(0, 3).y()), QPoint(px(0, 3).x() - 5, px(0, -1).y()))), 200);
    EXPECT_GT(DarkPixels(picture, QRect(QPoint(px(0, 0).x(), px(0, -1).y() + 5),
                                        QPoint(px(10, 0).x(), picture.height() - 1))),
              200);
    // marks and bars inside the plot area
    EXPECT_GT(DarkPixels(picture, QRect(px(0.2, 3), px(9.8, -0.9))), 500);
}

TEST(DecayFigure, OnThePrinterTheLabelsAreText)
{
    if (HasSystemPrinter())
        GTEST_SKIP() << "a system printer would print the test page";
    PdfOutput pdf;
    ASSERT_TRUE(pdf.IsValid());
    {
        PrinterGraphBackend printer;
        VeltCls dev;
        ASSERT_TRUE(dev.VeltGrStr(printer, "LANDSCAPE", 1));
        DrawDecayFigure(dev);
        ASSERT_TRUE(dev.VeltGrEnd());
    }
    ASSERT_EQ(pdf.Files().size(), 1);
    const QString file = pdf.Files().front();
    if (!KeptFigure("decay.pdf").isEmpty()) {
        QFile::remove(KeptFigure("decay.pdf"));
        QFile::copy(file, KeptFigure("decay.pdf"));
    }
    const QString text = PdfText(file);
    for (const char* word : {"Tempo t", "Conteggi N", "0   2   4", "8   10"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(word))) << word << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x03BC))) << "mu of the time unit\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x03B3))) << "gamma of the count title\n" << text.toStdString();
    const QImage page = RenderPdfPage(file, 50);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(DarkPixels(page, page.rect()), 1000);
}

}  // namespace
