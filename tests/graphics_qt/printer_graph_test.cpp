/*
 * Tests that graphs on the printer backend each come out as one PDF page, through the PdfOutput
 * the fixture holds. Page count, size and orientation are checked with pdfinfo, and content with
 * pdftoppm renders. Graphs shown on a GraphWindow are printed with VeltPrintScreen and must land
 * centred and at their own size. Each test removes the PDFs it has checked, so the next case finds
 * only its own file. The whole suite is skipped when a system printer exists.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "graphics/velt_cls.h"
#include "support/pdf_output.h"
#include "support/printed_picture.h"
#include "platform/qt/graph_window.h"
#include "platform/qt/printer_access.h"
#include "platform/qt/printer_graph_backend.h"

namespace {

class PrinterGraph : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (HasSystemPrinter())
            GTEST_SKIP() << "a system printer would print the test pages";
        ASSERT_TRUE(pdf.IsValid());
    }

    // Tests read this after the graph has ended and delete each file they check, so every case
    // expects exactly the files it made.
    QStringList PdfFiles() const { return pdf.Files(); }

    PdfOutput pdf;
};

TEST_F(PrinterGraph, APrinterGraphIsOnePdfPageInTheOrientationAskedFor)
{
    const struct {
        const char* orientation;
        bool landscape;
    } cases[] = {{"LANDSCAPE", true}, {"Portrait", false}, {"landscape", true}};
    for (const auto& c : cases) {
        {
            PrinterGraphBackend printer;
            VeltCls dev;
            ASSERT_TRUE(dev.VeltGrStr(printer, c.orientation, 1));
            dev.VeltClip(2, 2, 10, 10);
            printer.Line({0, 0}, {1000, 1000});
            // nothing of a window happens to a printed page
            dev.VeltClear();
            dev.VeltRefresh();
            dev.VeltHide();
            dev.VeltShow();
            EXPECT_TRUE(dev.VeltGrEnd());
        }
        const QStringList files = PdfFiles();
        ASSERT_EQ(files.size(), 1) << c.orientation;
        const PdfInfo info = ReadPdfInfo(files.front());
        EXPECT_EQ(info.Pages, 1) << c.orientation;
        // A4 is 297 x 210 mm. At 72 points per inch that is 297 / 25.4 * 72 = 841.9 by 595.3
        // points, so only the larger side is compared with 841.9.
        EXPECT_NEAR(std::max(info.Width, info.Height), 841.9, 1) << "A4";
        EXPECT_NEAR(std::min(info.Width, info.Height), 595.3, 1) << "A4";
        EXPECT_EQ(info.Width > info.Height, c.landscape) << c.orientation;
        QFile::remove(files.front());
    }
}

TEST_F(PrinterGraph, ThePrinterSurfaceIsThePrintableAreaInTwips)
{
    PrinterGraphBackend printer;
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(printer, "LANDSCAPE", 1));
    const PageCm area = PrintableAreaCm();
    // For a landscape graph, the logical width and height must equal the long and short sides of
    // the printable area in centimetres.
    EXPECT_NEAR(dev.XrLog, std::max(area.Width, area.Height), 1e-4);
    EXPECT_NEAR(dev.YtLog, std::min(area.Width, area.Height), 1e-4);
    // one page centimetre is 566.93 twips of the printer, whatever its resolution
    EXPECT_NEAR(dev.xScaleL2S, 566.93, 0.5);
    EXPECT_NEAR(-dev.yScaleL2S, 566.93, 0.5);
    EXPECT_TRUE(dev.VeltGrEnd());
    // Only the first VeltGrEnd succeeds.
    EXPECT_FALSE(dev.VeltGrEnd()) << "the document has ended already";
}

TEST_F(PrinterGraph, AGraphDroppedWithoutItsEndIsStillPrinted)
{
    {
        // No VeltGrEnd is called, so the page must be produced when dev and printer go out of
        // scope.
        PrinterGraphBackend printer;
        VeltCls dev;
        ASSERT_TRUE(dev.VeltGrStr(printer, "PORTRAIT", 1));
    }
    ASSERT_EQ(PdfFiles().size(), 1);
    EXPECT_EQ(ReadPdfInfo(PdfFiles().front()).Pages, 1);
}

TEST_F(PrinterGraph, AWindowPicturePrintsOnOnePageOfTheGraphsOrientation)
{
    for (const char* orientation : {"LANDSCAPE", "PORTRAIT"}) {
        GraphWindow window;
        VeltCls dev;
        // Scale 3 makes the window picture bigger than the page, which must still fit on one page.
        ASSERT_TRUE(dev.VeltGrStr(window, orientation, 3));  // larger than the page
        EXPECT_TRUE(dev.VeltPrintScreen());
        const QStringList files = PdfFiles();
        ASSERT_EQ(files.size(), 1);
        const PdfInfo info = ReadPdfInfo(files.front());
        EXPECT_EQ(info.Pages, 1);
        EXPECT_EQ(info.Width > info.Height, QString(orientation) == QStringLiteral("LANDSCAPE"));
        QFile::remove(files.front());
    }
}

// The box of the dark pixels of an image.
QRect DarkBox(const QImage& image)
{
    // Starts as a null rectangle and unites a 1x1 rectangle for each pixel whose grey value is
    // below 128. An image with no such pixel returns a null rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST_F(PrinterGraph, AWindowPictureIsCentredOnThePageAtItsOwnSize)
{
    for (const float scale : {1.0f, 3.0f}) {  // half the page, then larger than it
        GraphWindow window;
        VeltCls dev;
        ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", scale));
        dev.VeltFillStyle(0);
        // The whole surface is filled dark, so the dark box on the rendered page is the picture's
        // extent.
        const SurfaceSize surface = window.Surface();
        window.Path({{0, 0}, {double(surface.PixW), 0}, {double(surface.PixW), double(surface.PixH)},
                     {0, double(surface.PixH)}},
                    PathPaint::Fill);
        ASSERT_TRUE(dev.VeltPrintScreen());
        const QStringList files = PdfFiles();
        ASSERT_EQ(files.size(), 1);
        const QImage page = RenderPdfPage(files.front(), 36);
        QFile::remove(files.front());
        ASSERT_FALSE(page.isNull());
        const QRect box = DarkBox(page);
        // Dividing by 1440 turns twips into inches, and 36 dots per inch gives page pixels. For
        // example, 14400 twips is 10 inches, or 360 pixels.
        const double pictureWidth = surface.ScrW / 1440 * 36;  // inches at 36 dots each
        const double pictureHeight = surface.ScrH / 1440 * 36;
        EXPECT_NEAR(box.center().x(), page.width() / 2.0, 1.5) << scale;
        EXPECT_NEAR(box.center().y(), page.height() / 2.0, 1.5) << scale;
        // A picture larger than the page overhangs it, so the visible dark box can be no wider
        // than the page.
        EXPECT_NEAR(box.width(), std::min<double>(pictureWidth, page.width()), 1.5) << scale;
        EXPECT_NEAR(box.height(), std::min<double>(pictureHeight, page.height()), 1.5) << scale;
    }
}

// A window's graph is drawn again on the page in the window's pixels: its
// hatches are as far apart and as thick as the window shows them, not as the
// printer's dots, and its text comes out as text.
TEST_F(PrinterGraph, AWindowGraphPrintsWithTheWindowsHatchesAndText)
{
    GraphWindow window;
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 1));
    dev.VeltFillColor(0);
    dev.VeltFillStyle(6);  // cross hatch
    const QRect hatched(40, 40, 200, 120);
    window.Path({{40, 40}, {240, 40}, {240, 160}, {40, 160}}, PathPaint::StrokeAndFill);
    window.Text({40, 180}, "Tratteggio", {"Arial", 12}, 0);
    ASSERT_TRUE(dev.VeltPrintScreen());
    const QStringList files = PdfFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(PdfText(files.front()).contains(QStringLiteral("Tratteggio")));
    // The page is rendered at 4 x 96 = 384 dots per inch, so each 96-dpi window pixel covers 4 x 4
    // page pixels. CentredPicture is given the ratio 4.0 to bring the page back to the window's
    // size.
    constexpr int kPageDpi = 4 * 96;
    const QImage picture = window.Picture().convertToFormat(QImage::Format_RGB32);
    const QImage printed = CentredPicture(RenderPdfPage(files.front(), kPageDpi), picture.size(), kPageDpi / 96.0);
    QFile::remove(files.front());
    const auto darkIn = [&](const QImage& image) {
        int dark = 0;
        // Staying 2 pixels inside each edge of the rectangle leaves out its outline, so only the
        // hatch lines are counted. With this rectangle that is y 42 to 156 and x 42 to 236.
        for (int y = hatched.top() + 2; y < hatched.bottom() - 2; ++y)
            for (int x = hatched.left() + 2; x < hatched.right() - 2; ++x)
                dark += Dark(image, x, y);
        return dark;
    };
    // The printed hatch may hold up to 20% more or less dark than the window's.
    EXPECT_NEAR(darkIn(printed), darkIn(picture), darkIn(picture) * 0.2);
    // Checked both ways, so the printed dark pixels neither miss those of the window nor add
    // others.
    EXPECT_GT(DarkFoundIn(picture, printed), 0.99);
    EXPECT_GT(DarkFoundIn(printed, picture), 0.99);
}

TEST_F(PrinterGraph, AGraphNeverEndedIsPrintedWhenTheNextOneStarts)
{
    PrinterGraphBackend printer;
    VeltCls first;
    ASSERT_TRUE(first.VeltGrStr(printer, "LANDSCAPE", 1));
    VeltCls second;
    ASSERT_TRUE(second.VeltGrStr(printer, "PORTRAIT", 1));
    // Starting the second graph on the same backend must have finished the first, giving two files
    // with opposite orientations.
    EXPECT_TRUE(second.VeltGrEnd());
    const QStringList files = PdfFiles();
    ASSERT_EQ(files.size(), 2);
    for (const QString& file : files)
        EXPECT_EQ(ReadPdfInfo(file).Pages, 1) << file.toStdString();
    EXPECT_NE(ReadPdfInfo(files[0]).Width > ReadPdfInfo(files[0]).Height,
              ReadPdfInfo(files[1]).Width > ReadPdfInfo(files[1]).Height);
}

TEST(CentredOn, APictureLargerThanThePageOverhangsEverySideAlike)
{
    const QRectF page(0, 0, 100, 200);
    // (100 - 60) / 2 = 20 and (200 - 50) / 2 = 75. A larger picture gets negative offsets: (100 -
    // 160) / 2 = -30 and (200 - 250) / 2 = -25.
    EXPECT_EQ(CentredOn(page, QSizeF(60, 50)), QRectF(20, 75, 60, 50));
    EXPECT_EQ(CentredOn(page, QSizeF(160, 250)), QRectF(-30, -25, 160, 250));
    EXPECT_EQ(CentredOn(page, QSizeF(100, 200)), page);
}

}  // namespace
