/*
 * Tests the output window that OutShow opens. The window either lists text in a read-only editor
 * or offers a drawing surface, under a row of up to four reusable buttons. The index passed to
 * CmdOut_Click acts by caption: Continua closes, Stampa prints, Copia fills the clipboard and
 * Salva File calls the save procedure. Sizes are worked out in twips and converted with the
 * screen's twips per pixel, so each expected value is recomputed from the surface's text metrics.
 * The printing tests run only when no system printer exists, and they read back the PDF files that
 * PdfOutput collects.
 */
#include "shell/qt/frm_out.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/pdf_output.h"
#include "support/printed_picture.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/printer_access.h"
#include "platform/qt/screen_metrics.h"
#include "platform/qt/window_lock.h"
#include "platform/window_rect.h"
#include "state/cell_grid.h"

namespace {

const FontSpec kText{"Courier New", 10, false, true};
const FontSpec kSans{"Arial", 9, false, false};
const std::vector<std::string> kListingButtons{"&Continua", "&Stampa", "Co&pia"};

class CallerWindow : public QWidget, public ProgramWindow {
public:
    std::optional<WindowRect> OuterRectTwips() const override { return ::OuterRectTwips(*this, ScreenMetricsOf()); }
};

// A listing of n numbered lines, with an accented letter of code page 437
// ("Densit\x85" shows as "Densita" with a grave accent).
std::string Listing(int lines)
{
    std::string text;
    for (int i = 1; i <= lines; ++i)
        text += "Riga " + std::to_string(i) + " Densit\x85\r\n";
    return text;
}

std::vector<QPushButton*> Visible(const FrmOut& out)
{
    std::vector<QPushButton*> shown;
    for (QPushButton* b : out.CmdOut())
        if (b->isVisible())
            shown.push_back(b);
    return shown;
}

int Px(double twips, double perPixel)
{
    return TwipsToPixels(twips, perPixel);
}

class FrmOutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed, shown caller gives OutShow a real frame to centre on.
        caller.setGeometry(100, 100, 800, 600);
        caller.show();
    }

    CallerWindow caller;
    CellGrid grid;
    FrmOut out{grid, kText, kSans};
};

TEST_F(FrmOutTest, BlankTextDrawsTextListsAndEachSetsTheGrid)
{
    const struct {
        std::string text;
        bool textMode;
    } cases[] = {{"", false}, {"      ", false}, {Listing(3), true}, {"  x  ", true}};
    for (const auto& c : cases) {
        // The grid is cleared on each round, so this very OutShow must write CharW again as the
        // rounded width of A; for example, 120.4 twips becomes 120.
        grid = {};
        out.OutShow(&caller, 25, 80, kListingButtons, "TORVAN: Prova", c.text);
        EXPECT_TRUE(out.isVisible());
        EXPECT_EQ(out.TextMode(), c.textMode) << '"' << c.text << '"';
        EXPECT_EQ(out.TxtOut()->isVisible(), c.textMode) << '"' << c.text << '"';
        const double w = out.Surface().TextWidth("A");
        EXPECT_EQ(grid.CharW, static_cast<int>(std::nearbyint(w)));
        EXPECT_GT(grid.CharH, 0);
        EXPECT_EQ(out.windowTitle(), QStringLiteral("TORVAN: Prova"));
    }
    // The last case's text is kept with its spaces, untrimmed.
    EXPECT_EQ(out.TxtOut()->toPlainText(), QStringLiteral("  x  "));
    out.OutShow(&caller, 25, 80, kListingButtons, "L", Listing(2));
    EXPECT_EQ(out.TxtOut()->toPlainText(), QStringLiteral("Riga 1 Densit\u00E0\nRiga 2 Densit\u00E0"));
    EXPECT_TRUE(out.TxtOut()->isReadOnly());
}

TEST_F(FrmOutTest, ListingGeometryAndThreeButtonSlots)
{
    out.OutShow(&caller, 25, 80, kListingButtons, "TORVAN: Lettura File Dati - ERRORI", Listing(30));
    const ScreenMetrics screen = ScreenMetricsOf();
    const double tx = screen.TwipsPerPixelX;
    const double ty = screen.TwipsPerPixelY;
    const double w = out.Surface().TextWidth("A");
    const double h = out.Surface().TextHeight("A");
    // The text area is 80 columns by 25 rows plus 300 twips each way; for example, with h at 240
    // twips its height is 6300 twips.
    EXPECT_EQ(out.TxtOut()->geometry(), QRect(0, 0, Px(80 * w + 300, tx), Px(25 * h + 300, ty)));
    EXPECT_EQ(out.width(), Px(80 * w + 300, tx));
    // Two button heights of 372 twips are added below for the button row.
    EXPECT_EQ(out.height(), Px(25 * h + 300 + 2 * 372, ty));

    const std::vector<QPushButton*> buttons = Visible(out);
    ASSERT_EQ(buttons.size(), 3U);
    // The frame width in twips is split into three equal slots, and each button's centre must sit
    // in the middle of its slot within two pixels.
    const double slot = out.frameGeometry().width() * tx / 3;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(QStringToOem(buttons[i]->text()), kListingButtons[i]);
        const double centre = (buttons[i]->x() + buttons[i]->width() / 2.0) * tx;
        EXPECT_NEAR(centre, (static_cast<double>(i) + 0.5) * slot, 2 * tx) << i;
        EXPECT_EQ(buttons[i]->size(), QSize(Px(972, tx), Px(372, ty)));
        // The buttons sit half a button height, 186 twips, below the text area; with h at 240 that
        // is 6486 twips from the top.
        EXPECT_EQ(buttons[i]->y(), Px(25 * h + 300 + 186, ty));
    }
    // Below the caller's top edge by 600 twips, centred on it.
    const QRect callerFrame = caller.frameGeometry();
    // At 15 twips per pixel, 600 twips are 40 pixels.
    EXPECT_NEAR(out.frameGeometry().top(), callerFrame.top() + 600 / ty, 1);
    EXPECT_NEAR(out.frameGeometry().x() + out.frameGeometry().width() / 2.0,
                callerFrame.x() + callerFrame.width() / 2.0, 1);
}

TEST_F(FrmOutTest, FourButtonsAfterThreeAndBackKeepTheElements)
{
    const std::vector<std::string> four{"&Continua", "&Stampa", "Co&pia", "Salva &File"};
    out.OutShow(&caller, 25, 80, kListingButtons, "A", "");
    EXPECT_EQ(Visible(out).size(), 3U);
    out.OutShow(&caller, 22, 64, four, "B", "");
    ASSERT_EQ(Visible(out).size(), 4U);
    EXPECT_EQ(QStringToOem(Visible(out)[3]->text()), "Salva &File");
    // Kept to show that the later three-button call hides this same button instead of deleting it.
    QPushButton* const fourth = out.CmdOut()[3];
    out.OutShow(&caller, 25, 80, kListingButtons, "C", "");
    EXPECT_EQ(Visible(out).size(), 3U);
    ASSERT_EQ(out.CmdOut().size(), 4U);
    EXPECT_EQ(out.CmdOut()[3], fourth) << "a button once created stays";
    EXPECT_FALSE(fourth->isVisible());
    out.OutShow(&caller, 25, 80, {}, "D", "");
    EXPECT_TRUE(Visible(out).empty());
}

TEST_F(FrmOutTest, CopyPutsTheTextOrAnImageOfTheArea)
{
    out.OutShow(&caller, 25, 80, kListingButtons, "L", Listing(2));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Index 2 is Copia; in text mode it copies the editor's plain text.
    out.CmdOut_Click(2);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Riga 1 Densit\u00E0\nRiga 2 Densit\u00E0"));

    out.OutShow(&caller, 10, 40, kListingButtons, "D", "");
    // Draws a red diagonal from the top-left corner, so pixel (5,5) lies on it while the top-right
    // corner keeps the background.
    out.Surface().Line(0, 0, 600, 600, Rgb(255, 0, 0));
    out.CmdOut_Click(2);
    const QImage image = QApplication::clipboard()->image();
    const ScreenMetrics screen = ScreenMetricsOf();
    const double w = out.Surface().TextWidth("A");
    const double h = out.Surface().TextHeight("A");
    // The image covers the drawing area of 40 columns by 10 rows, each dimension rounded to whole
    // twips before conversion.
    EXPECT_EQ(image.size(), QSize(Px(std::nearbyint(40 * w), screen.TwipsPerPixelX),
                                  Px(std::nearbyint(10 * h), screen.TwipsPerPixelY)));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(image.width() - 2, 2), QColor(Qt::white));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "the clipboard was cleared first";
}

TEST_F(FrmOutTest, ContinuaSaveFileAndTheFrameCloseWithoutFreeingAHeldCaller)
{
    WindowLock lock(&caller);
    FrmOut locked(grid, kText, kSans);
    // Only its address is used, as the owner passed to Take and Release.
    const int editor = 0;
    int saved = 0;
    const std::vector<std::string> four{"&Continua", "&Stampa", "Co&pia", "Salva &File"};
    const struct {
        const char* how;
        std::function<void(FrmOut&)> close;
        int saves;
    } cases[] = {
        {"Continua", [](FrmOut& w) { w.CmdOut_Click(0); }, 0},
        {"Salva File", [](FrmOut& w) { w.CmdOut_Click(3); }, 1},
        {"frame", [](FrmOut& w) { w.close(); }, 0},
        {"FrmOut_Exit", [](FrmOut& w) { w.FrmOut_Exit(); }, 0},
    };
    for (const bool held : {true, false}) {
        for (const auto& c : cases) {
            saved = 0;
            locked.SetSaveFile([&saved] { return ++saved > 0; });
            if (held)
                lock.Take(&editor);
            locked.OutShow(&caller, 25, 80, four, "T", "");
            c.close(locked);
            EXPECT_FALSE(locked.isVisible()) << c.how;
            EXPECT_TRUE(Visible(locked).empty()) << c.how;
            EXPECT_EQ(saved, c.saves) << c.how;
            // Closing never frees a hold taken by another owner, so the caller stays disabled
            // until the editor's Release.
            EXPECT_EQ(caller.isEnabled(), !held) << c.how << (held ? ": the editor still holds it" : "");
            lock.Release(&editor);
        }
    }
    // A file that was not written keeps the window open for another try.
    locked.SetSaveFile([&saved] { return ++saved > 1; });
    saved = 0;
    locked.OutShow(&caller, 25, 80, four, "T", "");
    locked.CmdOut_Click(3);
    EXPECT_TRUE(locked.isVisible());
    EXPECT_EQ(Visible(locked).size(), 4u);
    locked.CmdOut_Click(3);
    EXPECT_FALSE(locked.isVisible());
    EXPECT_EQ(saved, 2);
    // Without a procedure "Salva &File" only closes; another caption does nothing.
    FrmOut plain(grid, kText, kSans);
    // Uses no SetSaveFile. Altro at index 0 has no action because actions follow captions, not
    // positions.
    plain.OutShow(&caller, 5, 20, {"Altro", "Salva &File"}, "T", "");
    plain.CmdOut_Click(0);
    EXPECT_TRUE(plain.isVisible());
    plain.CmdOut_Click(1);
    EXPECT_FALSE(plain.isVisible());
}

class FrmOutPrint : public FrmOutTest {
protected:
    void SetUp() override
    {
        if (HasSystemPrinter())
            GTEST_SKIP() << "a system printer would print the test pages";
        ASSERT_TRUE(pdf.IsValid());
        FrmOutTest::SetUp();
    }

    // The one new PDF file since the last call, removed once read.
    PdfInfo TakePdf(QString* text = nullptr)
    {
        const QStringList files = pdf.Files();
        // Exactly one file is expected per print; any other count fails the check and returns an
        // empty PdfInfo.
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1)
            return {};
        const PdfInfo info = ReadPdfInfo(files.front());
        if (text)
            *text = PdfText(files.front());
        // Removed so that the next call sees only what was printed after it.
        QFile::remove(files.front());
        return info;
    }

    PdfOutput pdf;
};

TEST_F(FrmOutPrint, AWideDrawingPrintsLandscapeAndLeavesThePrinterAsItWas)
{
    const struct {
        int rows, cols;
        bool landscape;
    } cases[] = {{20, 60, true}, {60, 20, false}, {25, 80, true}};
    for (const auto& c : cases) {
        out.OutShow(&caller, c.rows, c.cols, kListingButtons, "D", "");
        out.CmdOut_Click(1);
        const PdfInfo drawing = TakePdf();
        EXPECT_EQ(drawing.Pages, 1);
        EXPECT_EQ(drawing.Width > drawing.Height, c.landscape) << c.rows << " x " << c.cols;

        // The next document finds the printer in its own orientation.
        out.OutShow(&caller, 25, 80, kListingButtons, "L", Listing(3));
        out.CmdOut_Click(1);
        const PdfInfo text = TakePdf();
        // A listing must come out portrait even right after a landscape drawing, which shows that
        // the orientation was restored.
        EXPECT_LT(text.Width, text.Height) << "after " << c.rows << " x " << c.cols;
    }
}

TEST_F(FrmOutPrint, ALongListingPrintsOnSeveralPagesInCodePage437)
{
    out.OutShow(&caller, 25, 80, kListingButtons, "L", Listing(150));
    out.CmdOut_Click(1);
    QString text;
    const PdfInfo info = TakePdf(&text);
    EXPECT_GE(info.Pages, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Riga 1 Densit\u00E0"))) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Riga 150 Densit\u00E0")));
    // Exactly 150 matches shows that no line was dropped or repeated across the page breaks.
    EXPECT_EQ(text.count(QStringLiteral("Densit\u00E0")), 150) << "no line lost at a page break";
}

// A report that changes a figure hundreds of times, as a running fit does:
// the background is painted over the figure's cells, line by line, and the
// new figure printed there, the first time over a template printed with its
// label.
TEST_F(FrmOutPrint, ADrawingPrintsAsTextAndLinesWhereTheWindowShowsThem)
{
    out.OutShow(&caller, 12, 40, kListingButtons, "D", "");
    DrawingSurface& form = out.Surface();
    // Builds a framed template with the label Iter. at row 4, column 3. Its #### placeholders sit
    // nine characters further on, in columns 12 to 15.
    DrawCellFrame(grid, form, 1, 1, 12, 40, kFrameDouble, "Minimizzazione");
    LocateCell(grid, form, 4, 3);
    form.Print("Iter.    ####");
    DrawCellFrame(grid, form, 6, 3, 10, 38, kFrameShadow, "");
    LocateCell(grid, form, 8, 5);
    form.Print("Densit\x85 \xE0 = 1.5");
    // The height of one pixel in twips; stepping by it from half a pixel paints every pixel row of
    // the figure's cell band.
    const double py = form.PixelHeightTwips();
    for (int iteration = 1; iteration <= 300; ++iteration) {
        const std::string figure = std::to_string(1000 + iteration);
        // Column 12 starts at 11 character widths, and the band spans four cells, lying exactly
        // over the four placeholders.
        const double x1 = 11 * grid.CharW;
        for (double y = 3 * grid.CharH + py / 2; y < 4 * grid.CharH; y += py)
            form.Line(x1, y, x1 + 4 * grid.CharW, y, form.BackColor());
        LocateCell(grid, form, 4, 12);
        form.Print(figure);
    }
    out.CmdOut_Click(2);
    const QImage picture = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);

    out.CmdOut_Click(1);
    const QStringList files = pdf.Files();
    ASSERT_EQ(files.size(), 1);
    const QByteArray bytes = FileBytes(files.front());
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "the drawing is drawn, not pasted as a picture";
    const QString text = PdfText(files.front());
    for (const QString& shown : {QStringLiteral("Minimizzazione"), QStringLiteral("Iter."),
                                 QStringLiteral("Densit\u00E0 \u03B1 = 1.5")})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    // Only the final figure, 1000 plus 300, may remain; the earlier figures and the placeholders
    // were covered by background lines.
    EXPECT_EQ(text.count(QStringLiteral("1300")), 1) << text.toStdString();
    for (const char* hidden : {"1299", "####"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(hidden))) << hidden << ": painted over, not printed";

    constexpr int kPageDpi = 4 * 96;
    // The page is rendered at 384 dpi, four times 96, and the picture size and that factor of 4
    // are passed along to align the page with the screen copy.
    const QImage printed = CentredPicture(RenderPdfPage(files.front(), kPageDpi), picture.size(), kPageDpi / 96.0);
    // Checked in both directions against the same threshold.
    EXPECT_GT(DarkFoundIn(picture, printed), 0.99);
    EXPECT_GT(DarkFoundIn(printed, picture), 0.99);
    QFile::remove(files.front());
}

}  // namespace
