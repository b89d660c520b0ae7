/*
 * Prints VeltFrm windows through their click menu and compares each printed page with the window's
 * picture. Print queues the Stampa answer and sends a click, renders the resulting PDF page at
 * kPageDpi, and cuts out the centred area at the picture's size. DarkFoundIn then checks the dark
 * pixels both ways. A figure drawn by commands must print as text and lines with no embedded
 * image; a flood-filled figure prints its picture as a losslessly stored image.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_services.h"
#include "graphfiles/qt/velt_frm.h"
#include "graphfiles/run_graph_file.h"
#include "graphics/velt_cls.h"
#include "state/run_state.h"
#include "support/pdf_output.h"
#include "support/printed_picture.h"

namespace {

const std::string kFigure = TORVAN_TEST_DATA "/caduta.gra";
// 4 is the position of "&Stampa" among the menu's buttons.
constexpr int kStampa = 4;
// The page is rendered at four dots to a pixel of the window (96 dots per inch).
constexpr int kPageDpi = 4 * 96;

// Where a person can look at the printouts: set TORVAN_FIGURE_DIR to keep them.
void Keep(const QString& pdf, const QImage& page, const QString& name)
{
    const QString dir = qEnvironmentVariable("TORVAN_FIGURE_DIR");
    if (dir.isEmpty())
        return;
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(QDir(dir).filePath(name + QStringLiteral(".pdf")));
    QFile::copy(pdf, QDir(dir).filePath(name + QStringLiteral(".pdf")));
    page.save(QDir(dir).filePath(name + QStringLiteral(".pdf.png")));
}

struct PrintedWindow {
    QString Pdf;
    QByteArray Bytes;
    QImage Picture;  // the window's
    QImage Printed;  // the page's part where the picture lies, at the picture's size
};

class VeltFrmPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (HasSystemPrinter())
            GTEST_SKIP() << "a system printer would print the test pages";
        ASSERT_TRUE(pdf.IsValid());
    }

    // The window's menu prints it; the page is rendered and cut.
    PrintedWindow Print(VeltFrm& window, const QString& name)
    {
        // The answer is queued before the click because the menu opens and is answered while the
        // press event is being handled.
        box.Answers = {kStampa};
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
        PrintedWindow printed;
        const QStringList files = pdf.Files();
        // EXPECT rather than ASSERT because this function returns a value; an empty PrintedWindow
        // makes the caller's isNull check stop the test.
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1)
            return printed;
        printed.Pdf = files.front();
        printed.Bytes = FileBytes(printed.Pdf);
        // The picture is brought to one pixel format before the comparisons.
        printed.Picture = window.Picture().convertToFormat(QImage::Format_RGB32);
        const QImage page = RenderPdfPage(printed.Pdf, kPageDpi);
        Keep(printed.Pdf, page, name);
        // kPageDpi / 96.0 is 4, the number of page pixels per window pixel.
        printed.Printed = CentredPicture(page, printed.Picture.size(), kPageDpi / 96.0);
        return printed;
    }

    PdfOutput pdf;
    FakeMessageBox box;
};

TEST_F(VeltFrmPrint, StampaDrawsTheFigureAgainAsTextAndLinesWhereTheWindowShowsThem)
{
    RunState state;
    FakeServices fakes;
    FakeMainWindow main{state};
    // QPointer turns null if the window is deleted elsewhere; the test deletes it itself at the
    // end.
    QPointer<VeltFrm> window = new VeltFrm(box, nullptr);
    RunGraphFile(state, fakes.Services, main, *window, kFigure);
    ASSERT_TRUE(fakes.Out.Calls.empty());

    const PrintedWindow printed = Print(*window, QStringLiteral("caduta-stampa"));
    ASSERT_FALSE(printed.Printed.isNull());
    EXPECT_FALSE(printed.Bytes.contains("/Subtype /Image")) << "the figure is drawn, not pasted as a picture";
    const QString text = PdfText(printed.Pdf);
    for (const char* word : {"Tempo t (s)", "Spazio s (m)", "g/2"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(word))) << word << "\n" << text.toStdString();
    // Checking both directions means almost no ink is missing from the page and almost none is
    // extra.
    EXPECT_GT(DarkFoundIn(printed.Picture, printed.Printed), 0.99);
    EXPECT_GT(DarkFoundIn(printed.Printed, printed.Picture), 0.99);
    delete window.data();
}

TEST_F(VeltFrmPrint, AFloodFilledFigurePrintsItsPicturePixelForPixel)
{
    QPointer<VeltFrm> window = new VeltFrm(box, nullptr);
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(*window, "LANDSCAPE", 1));
    dev.VeltBox(3, 3, 12, 9, 0);
    dev.VeltWPrint(4, 10, 0, 0, 14, "Riempito");
    dev.VeltFillColor(Rgb(0, 0, 160));
    dev.VeltFillStyle(0);
    // The flood fill is what makes this figure print as an image rather than as lines.
    ASSERT_TRUE(dev.VeltFill(6, 6, 0));

    const PrintedWindow printed = Print(*window, QStringLiteral("riempito-stampa"));
    ASSERT_FALSE(printed.Printed.isNull());
    EXPECT_TRUE(printed.Bytes.contains("/Subtype /Image"));
    // DCTDecode would mean lossy JPEG storage, which would spoil the pixel-for-pixel comparison.
    EXPECT_FALSE(printed.Bytes.contains("/DCTDecode")) << "no lossy compression";
    EXPECT_GT(DarkFoundIn(printed.Picture, printed.Printed), 0.99);
    EXPECT_GT(DarkFoundIn(printed.Printed, printed.Picture), 0.99);
    delete window.data();
}

}  // namespace
