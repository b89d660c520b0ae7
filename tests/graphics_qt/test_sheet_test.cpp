// A sheet of everything the device draws with lines and text: every pen
// style and width, a dashed polyline with corners, a curve through points,
// typeset texts with scripts, Greek letters, alignments and rotations, and
// a hatched flood fill. It is drawn on a graph window and on the printer; set
// TORVAN_SHEET_DIR to keep the PNG and the PDF for a look.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "graphics/velt_cls.h"
#include "platform/qt/graph_window.h"
#include "platform/qt/printer_access.h"
#include "platform/qt/printer_graph_backend.h"
#include "support/pdf_output.h"

namespace {

constexpr RgbColor kBlack = 0;
constexpr RgbColor kBlue = 0xB04000;
constexpr RgbColor kRed = 0x0000C0;

// A small cross at a user point, to show where a text is anchored.
void Cross(VeltCls& dev, double x, double y)
{
    dev.VeltColor(kRed);
    dev.VeltPen(1, 1);
    dev.VeltLine(x - 0.2, y, x + 0.2, y);
    dev.VeltLine(x, y - 0.2, x, y + 0.2);
    dev.VeltColor(kBlack);
}

void DrawSheet(VeltCls& dev)
{
    // user units: page centimetres on a landscape page
    dev.VeltWPrint(1, 19, 0, 0, 14, "Penne: tipi 1-5, spessori 1, 5, 10, 20");
    const double widths[] = {1, 5, 10, 20};
    for (int type = 1; type <= 5; ++type) {
        for (int w = 0; w < 4; ++w) {
            const double y = 18.4 - type * 1.2 - w * 0.28;
            dev.VeltPen(widths[w], type);
            dev.VeltDraw({1, 8}, {y, y}, 2);
        }
    }
    dev.VeltPen(1, 1);

    dev.VeltWPrint(1, 10.4, 0, 0, 14, "Spezzata tratteggiata e curva");
    dev.VeltPen(5, 4);
    dev.VeltDraw({1, 2, 3, 3, 4, 5, 6, 7.5}, {6.6, 9.6, 6.6, 6.6, 9.6, 6.6, 9.6, 8.2}, 8);
    const std::vector<double> cx{1, 2, 3.5, 4.5, 6, 7.5};
    const std::vector<double> cy{2, 5, 3, 5.5, 4, 6};
    dev.VeltColor(kBlue);
    dev.VeltPen(5, 1);
    dev.VeltCurve(cx, cy, 6);
    for (std::size_t i = 0; i < cx.size(); ++i)
        Cross(dev, cx[i], cy[i]);

    dev.VeltPen(1, 1);
    dev.VeltWPrint(10, 19, 0, 0, 14, "Testi composti");
    const char* texts[] = {"x^2 + y^2 = R^2", "\\\\c^2 = 10^{-2}", "R_{ext} = 4.7 k\\\\W",
                           "\\\\a = 0.05, \\\\b = 1.5\\\\\xB1 0.1", "\\\\D\\\\n = 2\\\\p\\\\s_{x}",
                           "{a}\\b: due caratteri e una barra"};
    for (int i = 0; i < 6; ++i)
        dev.VeltWPrint(10, 17.5 - i * 1.2, 0, 0, 16, texts[i]);
    for (int a = 0; a < 3; ++a) {
        Cross(dev, 14, 9 - a * 1.2);
        dev.VeltWPrint(14, 9 - a * 1.2, a, 0, 14, "Allineamento " + std::to_string(a));
    }
    Cross(dev, 11, 4);
    dev.VeltWPrint(11, 4, 1, 90, 14, "Tensione V_{out} (mV)");
    Cross(dev, 13, 2);
    dev.VeltWPrint(13, 2, 0, 30, 14, "Ruotato di 30\xF8: e^{-\\\\lt}");
    Cross(dev, 25, 2.5);
    dev.VeltWPrint(25, 2.5, 2, 180, 14, "Capovolto");

    dev.VeltWPrint(20, 19, 0, 0, 14, "Riempimento");
    dev.VeltPen(5, 1);
    dev.VeltDraw({20, 26, 26, 23, 20, 20}, {17, 17, 12, 14, 12, 17}, 6);
    dev.VeltFillColor(kBlue);
    dev.VeltFillStyle(7);
    dev.VeltFill(21, 16, kBlack);
    dev.VeltBox(21, 9, 26, 6, 0);
    dev.VeltWPrint(23.5, 7.5, 1, 0, 12, "VeltBox");
}

class TestSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.IsValid());
        keep = qEnvironmentVariable("TORVAN_SHEET_DIR");
    }
    QString Keep(const QString& name) const { return keep.isEmpty() ? QString() : QDir(keep).filePath(name); }
    PdfOutput scratch;
    QString keep;
};

TEST_F(TestSheet, OnAWindow)
{
    GraphWindow window;
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
    DrawSheet(dev);
    const QImage& picture = window.Picture();
    if (!Keep("sheet.png").isEmpty())
        picture.save(Keep("sheet.png"));
    // every part of the sheet has drawn something in its corner of the page
    const auto inked = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (int y = dev.yUsr2Pixel(y1); y < dev.yUsr2Pixel(y0); ++y)
            for (int x = dev.xUsr2Pixel(x0); x < dev.xUsr2Pixel(x1); ++x)
                n += qGray(picture.pixel(x, y)) < 200;
        return n;
    };
    EXPECT_GT(inked(1, 11.5, 8, 18), 500) << "pens";
    EXPECT_GT(inked(1, 6.5, 8, 9.8), 200) << "polyline";
    EXPECT_GT(inked(1, 1.5, 8, 6.5), 200) << "curve";
    EXPECT_GT(inked(10, 10, 19, 18), 500) << "texts";
    EXPECT_GT(inked(20.5, 14, 25.5, 16.5), 300) << "fill";
}

TEST_F(TestSheet, OnThePrinterWithTheGreekLettersInThePdfText)
{
    if (HasSystemPrinter())
        GTEST_SKIP() << "a system printer would print the sheet";
    {
        PrinterGraphBackend printer;
        VeltCls dev;
        ASSERT_TRUE(dev.VeltGrStr(printer, "LANDSCAPE", 1));
        DrawSheet(dev);
        ASSERT_TRUE(dev.VeltGrEnd());
    }
    const QStringList files = scratch.Files();
    ASSERT_EQ(files.size(), 1);
    const QString text = PdfText(files.front());
    for (const char16_t letter : {u'\u03B1', u'\u03B2', u'\u0394', u'\u03C0', u'\u03C3', u'\u00B1'})
        EXPECT_TRUE(text.contains(QChar(letter))) << "U+" << std::hex << int(letter);
    EXPECT_TRUE(text.contains(QStringLiteral("Testi composti")));
    if (!Keep("sheet.pdf").isEmpty()) {
        QFile::remove(Keep("sheet.pdf"));
        QFile::copy(files.front(), Keep("sheet.pdf"));
    }
}

}  // namespace
