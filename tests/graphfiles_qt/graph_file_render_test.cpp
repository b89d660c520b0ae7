/*
 * Runs a hand-written figure from the test data through RunGraphFile onto the Qt graph window and
 * onto the Qt printer backend. Both runs must produce no errors. The window must show ink, and the
 * printed PDF must contain the figure's labels as text, Greek alpha included. Setting
 * TORVAN_FIGURE_DIR keeps the picture and the PDF for a person to look at.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "fakes/fake_main_window.h"
#include "fakes/fake_services.h"
#include "graphfiles/run_graph_file.h"
#include "platform/qt/graph_window.h"
#include "platform/qt/printer_graph_backend.h"
#include "state/run_state.h"
#include "support/pdf_output.h"

namespace {

const std::string kFigure = TORVAN_TEST_DATA "/caduta.gra";

// Where a person can look at the figures: set TORVAN_FIGURE_DIR to keep them.
QString KeptFigure(const QString& name)
{
    const QString dir = qEnvironmentVariable("TORVAN_FIGURE_DIR");
    // An empty result means nothing is to be saved.
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

// Counts the pixels whose grey level is below 128.
int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

struct GraphFileRender : ::testing::Test {
    RunState state;
    FakeServices fakes;
    FakeMainWindow main{state};
};

TEST_F(GraphFileRender, AHandWrittenFileDrawsOnAWindowWithoutErrors)
{
    GraphWindow window;
    state.ShowErrList = true;
    RunGraphFile(state, fakes.Services, main, window, kFigure);
    // The streamed front() is evaluated only when the expectation fails, that is, when Calls is
    // not empty.
    EXPECT_TRUE(fakes.Out.Calls.empty()) << fakes.Out.Calls.front().Text;
    EXPECT_TRUE(fakes.Box.Calls.empty());
    if (!KeptFigure("caduta.png").isEmpty())
        window.Picture().save(KeptFigure("caduta.png"));
    EXPECT_GT(DarkPixels(window.Picture()), 1000);
}

TEST_F(GraphFileRender, OnThePrinterItsTextsAreText)
{
    // Skips the test when a system printer exists, so that no page is really printed.
    if (HasSystemPrinter())
        GTEST_SKIP() << "a system printer would print the test page";
    PdfOutput pdf;
    ASSERT_TRUE(pdf.IsValid());
    {
        PrinterGraphBackend printer;
        RunGraphFile(state, fakes.Services, main, printer, kFigure);
    }
    ASSERT_EQ(pdf.Files().size(), 1);
    const QString file = pdf.Files().front();
    if (!KeptFigure("caduta.pdf").isEmpty()) {
        QFile::remove(KeptFigure("caduta.pdf"));
        QFile::copy(file, KeptFigure("caduta.pdf"));
    }
    const QString text = PdfText(file);
    for (const char* word : {"Tempo t (s)", "Spazio s (m)", "g/2"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(word))) << word << "\n" << text.toStdString();
    // U+03B1 is Greek alpha, which must come out as a text character.
    EXPECT_TRUE(text.contains(QChar(0x03B1))) << "alpha of the written text\n" << text.toStdString();
}

}  // namespace
