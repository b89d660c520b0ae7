/*
 * Checks the panel that shows a least-squares fit: its opening layout, how it widens for
 * correlations and long titles, and the figures it prints while the fit runs and when it ends.
 * Each test builds a FitPanel on a DrawingOutputWindow fake, calls Open first, then Update,
 * Results or Finish, and inspects the fake's RecordingSurface through TextAt and
 * HasVerticalLineAtColumn. Cells are addressed from 1 by row and column and turned into twips with
 * the fixed 120 x 240 grid. Tests that depend on time pass a Clock whose value they move by hand.
 */
#include "analysis/fit_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/min_sum_sq.h"
#include "fakes/drawing_output_window.h"
#include "platform/recording_surface.h"

namespace {

// Cells of 120 x 240 twips on a recording surface.
const CellGrid kGrid{120, 240};

// The last text printed in the cell (row, col), if any.
std::optional<std::string> TextAt(const RecordingSurface& s, int row, int col)
{
    // The loop keeps overwriting on each match, so a cell painted several times reports only its
    // latest text, and an untouched cell stays empty; cell (2, 20) is looked up at X 2280, Y 240.
    std::optional<std::string> found;
    for (const RecordedText& t : s.Texts())
        if (t.X == (col - 1) * 120.0 && t.Y == (row - 1) * 240.0)
            found = t.Text;
    return found;
}

// True when some recorded vertical line (equal X ends) runs through the middle of the column, e.g.
// column 7 at X 780; horizontal lines and lines on cell edges never match.
bool HasVerticalLineAtColumn(const RecordingSurface& s, int col)
{
    for (const RecordedLine& l : s.Lines())
        if (l.X1 == l.X2 && l.X1 == (col - 0.5) * 120.0)
            return true;
    return false;
}

// The line model: b and c, both free.
FitPanelContent LineContent()
{
    FitPanelContent c;
    c.FunText = "y = bx+c";
    // Names sit in five-character right-aligned fields, y and x first, then the parameters.
    c.ParNames = "    y    x    b    c";
    c.NPar = 2;
    c.NFree = 2;
    c.ParMap = {0, 1, 2};
    // Both arrays are used from index 1 with slot 0 unused; b and c both start at 1, which the
    // opening test reads as " .100000E+01".
    c.ParVal = {0, 1, 1};
    // With two free parameters, ten points give the confidence levels of the progress test, which
    // match a chi-square with 8 degrees of freedom.
    c.Points = 10;
    return c;
}

// A exp(bx + c) with c fixed: b, c, A with b and A free.
FitPanelContent DecayContent()
{
    FitPanelContent c;
    c.FunText = "y = A exp(bx+c)";
    c.ParNames = "    y    x    b    c    A";
    c.NPar = 3;
    c.NFree = 2;
    // The map lists b, A, c, the free parameters before the fixed c, as the results test reads
    // rows 11 to 13; ParVal holds b = -1, c = 0, A = 5 in the model's order.
    c.ParMap = {0, 1, 3, 2};
    c.ParVal = {0, -1, 0, 5};
    c.Points = 16;
    return c;
}

// Time source for the panel, starting at 500 seconds; tests move now to simulate elapsed time. The
// lambda captures this, so the Clock must outlive any panel given its function.
struct Clock {
    double now = 500;
    std::function<double()> Fn()
    {
        return [this] { return now; };
    }
};

// b free, c fixed.
FitPanelContent OneFreeContent()
{
    FitPanelContent c = LineContent();
    c.NFree = 1;
    // The map is unchanged, so b stays first and c, now fixed, second.
    c.ParMap = {0, 1, 2};
    return c;
}

TEST(FitPanel, OpensTheFortyNineColumnLayout)
{
    DrawingOutputWindow out;
    CellGrid grid = kGrid;
    FitPanel panel(out, nullptr, grid, OneFreeContent());
    panel.Open();
    // 49 columns suit one free parameter and a title that fits; the tests below get 51 with two
    // free parameters and 63 with the long title.
    EXPECT_EQ(out.Rows, 13);
    EXPECT_EQ(out.Cols, 49);
    EXPECT_EQ(out.Caption, "TORVAN: Adattamento Funzione Dati");
    EXPECT_EQ(out.Buttons, (std::vector<std::string>{"&Continua", "&Stampa", "Co&pia"}));
    const RecordingSurface& s = out.surface;
    const struct {
        int row, col;
        std::string text;
    } cells[] = {
        {2, 20, "  y = bx+c "},
        {4, 5, "Minimizzazione"},
        {5, 8, "in Corso"},
        {6, 3, "Sec.     "},
        {6, 13, "Iter.     "},
        {4, 26, "\xE6               " + std::string("    9")},
        {5, 26, "X\xFD/\xE6       0.0000E+00"},
        {6, 26, "Liv. Conf.   0.0000 %"},
        {9, 3, "Par"},
        {9, 12, "Valore"},
        {9, 27, "Errore"},
        {11, 3, "  b"},
        {11, 9, " .100000E+01"},
        {11, 24, "___________"},
        {12, 3, "  c"},
        {12, 9, " .100000E+01"},
        {11, 38, " _____"},
        {12, 38, " _____"},
    };
    // Each cell is compared with its exact text, padding included; the streamed row and column
    // name a failing cell.
    for (const auto& c : cells)
        EXPECT_EQ(TextAt(s, c.row, c.col), c.text) << c.row << "," << c.col;
    // One free parameter: no correlation header, one column of placeholders.
    EXPECT_FALSE(TextAt(s, 9, 36).has_value());
    EXPECT_FALSE(TextAt(s, 11, 44).has_value());
    // The table's vertical rules all run through the middle of these columns.
    for (int col : {1, 7, 22, 24, 37, 49})
        EXPECT_TRUE(HasVerticalLineAtColumn(s, col)) << col;
}

TEST(FitPanel, TwoFreeParametersWidenTheTableForTheirCorrelations)
{
    DrawingOutputWindow out;
    CellGrid grid = kGrid;
    FitPanel panel(out, nullptr, grid, LineContent());
    panel.Open();
    // Two more columns than the one-free layout make room for the second correlation column at 44
    // and the header at 39; the Iter. label moves from column 13 to 14.
    EXPECT_EQ(out.Cols, 51);
    EXPECT_EQ(TextAt(out.surface, 9, 39), "Mat. Cor.%");
    for (int row : {11, 12})
        for (int col : {38, 44})
            EXPECT_EQ(TextAt(out.surface, row, col), " _____") << row << "," << col;
    EXPECT_EQ(TextAt(out.surface, 6, 14), "Iter.     ");
}

TEST(FitPanel, ALongTitleWidensThePanelAndMovesTheSplit)
{
    DrawingOutputWindow out;
    CellGrid grid = kGrid;
    FitPanelContent content = LineContent();
    // The title is 64 characters: six, then 56 x's, then two trailing spaces.
    content.FunText = "  y = " + std::string(56, 'x') + "  ";
    FitPanel panel(out, nullptr, grid, content);
    panel.Open();
    // The panel grows to 63 columns and the title is cut to 63 characters, losing one trailing
    // space; the split H moves to 31, and the Iter. and confidence labels move right to columns 20
    // and 33.
    EXPECT_EQ(out.Cols, 63);
    EXPECT_EQ(panel.Layout().H, 31);
    EXPECT_EQ(panel.Layout().Title, "  y = " + std::string(56, 'x') + " ");
    EXPECT_EQ(TextAt(out.surface, 6, 20), "Iter.     ");
    EXPECT_EQ(TextAt(out.surface, 6, 33), "Liv. Conf.   0.0000 %");
    EXPECT_TRUE(HasVerticalLineAtColumn(out.surface, 31));
}

// A finished fit of the two free parameters: Err and the row-major 2 x 2 Corr follow the order of
// the free parameters, with the same correlation in both off-diagonal places.
MinSumSqResult DecayResult(double correlation, bool reliable)
{
    MinSumSqResult r;
    r.SumSq = 21.81274;
    r.Err = {0.011839, 0.345851};
    r.Corr = {1, correlation, correlation, 1};
    r.Reliable = reliable;
    r.Iterations = 7;
    return r;
}

TEST(FitPanel, ResultsListFixedParametersAfterTheFreeOnesWithTheirVerdict)
{
    DrawingOutputWindow out;
    CellGrid grid = kGrid;
    Clock clock;
    FitPanel panel(out, nullptr, grid, DecayContent(), clock.Fn());
    panel.Open();
    // 3.7 seconds pass between opening and results; the panel shows 3, so the seconds are cut, not
    // rounded.
    clock.now += 3.7;
    // Both vectors are used from index 1 in the model's order b, c, A; c's error of 1 is not
    // printed because c is fixed.
    const std::vector<double> val{0, -0.3958894, 0, 10.13772};
    const std::vector<double> err{0, 0.011839, 1, 0.345851};
    panel.Results(DecayResult(-0.7712, true), val, err, true);
    const RecordingSurface& s = out.surface;
    // The reduced sum 0.1558E+01 matches 21.81274 / (16 - 2), and 8.2545 matches the upper-tail
    // chi-square probability of 21.81274 at 14 degrees of freedom, in percent. Only the
    // correlation below the diagonal is printed, rounded to -77; the other cells keep their
    // placeholders.
    const struct {
        int row, col;
        std::string text;
    } cells[] = {
        {11, 3, "  b"},
        {12, 3, "  A"},
        {13, 3, "  c"},
        {11, 9, "-.395889E+00"},
        {12, 9, "0.101377E+02"},
        {13, 9, " .000000E+00"},
        {11, 24, "0.118390E-01"},
        {13, 24, "___________"},
        {12, 38, "   -77"},
        {11, 38, " _____"},
        {12, 44, " _____"},
        {6, 8, "   3"},
        {6, 20, "   7"},
        {5, 38, "0.1558E+01"},
        {6, 38, "  8.2545"},
        {4, 6, "Minimizzazione"},
        {5, 8, "Completata"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(TextAt(s, c.row, c.col), c.text) << c.row << "," << c.col;
}

TEST(FitPanel, VerdictOnlyOnTheLastPass)
{
    // Without the verdict flag the status line is left as it was; with it, an unreliable result
    // prints its negative verdict starting at (5, 6).
    for (bool withVerdict : {false, true}) {
        DrawingOutputWindow out;
        CellGrid grid = kGrid;
        FitPanel panel(out, nullptr, grid, DecayContent());
        panel.Open();
        panel.Results(DecayResult(0.5, false), {0, 1, 0, 2}, {0, 1, 0, 1}, withVerdict);
        EXPECT_EQ(TextAt(out.surface, 5, 6), withVerdict ? std::optional<std::string>("NON Affidabile") : std::nullopt);
    }
}

TEST(FitPanel, CorrelationsRoundHalvesToEven)
{
    const struct {
        double r;
        const char* shown;
    } cases[] = {{0.125, "    12"}, {0.375, "    38"}, {-0.625, "   -62"}, {1.0, "   100"}, {-0.004, "      "}};
    for (const auto& c : cases) {
        DrawingOutputWindow out;
        CellGrid grid = kGrid;
        FitPanel panel(out, nullptr, grid, DecayContent());
        panel.Open();
        panel.Results(DecayResult(c.r, true), {0, 1, 0, 2}, {0, 1, 0, 1}, true);
        EXPECT_EQ(TextAt(out.surface, 12, 38), c.shown) << c.r;
    }
}

TEST(FitPanel, ProgressShowsTheLevelInExponentFormBelowAThousandthOfAPercent)
{
    const struct {
        double sumSq;
        int points;
        const char* level;
    } cases[] = {
        {2.263550, 10, " 97.1847"},
        {80, 10, "0.49E-11"},
    };
    for (const auto& c : cases) {
        DrawingOutputWindow out;
        CellGrid grid = kGrid;
        FitPanelContent content = LineContent();
        content.Points = c.points;
        FitPanel panel(out, nullptr, grid, content);
        panel.Open();
        const std::vector<double> x{2.5, -1};
        // Update takes the iteration, the sum of squares and the free values in display order:
        // x[0] goes to b on row 11 and x[1] to c on row 12.
        panel.Update(4, c.sumSq, x);
        EXPECT_EQ(TextAt(out.surface, 6, 38), c.level) << c.sumSq;
        EXPECT_EQ(TextAt(out.surface, 6, 20), "   4");
        EXPECT_EQ(TextAt(out.surface, 11, 9), "0.250000E+01");
        EXPECT_EQ(TextAt(out.surface, 12, 9), "-.100000E+01");
    }
}

TEST(FitPanel, RunningFiguresArePaintedAtMostTenTimesASecondTheFirstAndTheLastAlways)
{
    DrawingOutputWindow out;
    CellGrid grid = kGrid;
    Clock clock;
    FitPanel panel(out, nullptr, grid, LineContent(), clock.Fn());
    panel.Open();
    EXPECT_EQ(out.surface.RefreshCount(), 1) << "the empty panel shows before the fit evaluates";
    const struct {
        double at;  // seconds after the opening
        int iteration;
        const char* shown;  // the iteration figure afterwards
        int refreshes;
    } steps[] = {
        {0.00, 1, "   1", 2},  // the first figures at once
        {0.04, 2, "   1", 2},
        {0.09, 3, "   1", 2},
        {0.11, 4, "   4", 3},  // a tenth of a second after the last shown
        {0.12, 5, "   4", 3},
        {0.15, 6, "   4", 3},
    };
    // 0.04 and 0.09 come less than a tenth of a second after the figures painted at 0.00, 0.11 is
    // far enough, and 0.12 and 0.15 are again too soon after 0.11.
    for (const auto& step : steps) {
        clock.now = 500 + step.at;
        const std::vector<double> x{static_cast<double>(step.iteration), -1};
        panel.Update(step.iteration, 3, x);
        EXPECT_EQ(TextAt(out.surface, 6, 20), step.shown) << step.iteration;
        EXPECT_EQ(out.surface.RefreshCount(), step.refreshes) << step.iteration;
    }
    // A fit that ends without results shows where it stopped.
    panel.Finish();
    EXPECT_EQ(TextAt(out.surface, 6, 20), "   6");
    EXPECT_EQ(TextAt(out.surface, 11, 9), "0.600000E+01");
    // Finish paints iteration 6, held back at 0.15, with one more refresh.
    EXPECT_EQ(out.surface.RefreshCount(), 4);
    panel.Finish();
    EXPECT_EQ(out.surface.RefreshCount(), 4) << "nothing new to show";
}

TEST(FitPanel, AFigureIsPaintedOverBeforeItIsReplaced)
{
    DrawingOutputWindow out;
    CellGrid grid = kGrid;
    FitPanel panel(out, nullptr, grid, LineContent());
    panel.Open();
    // Only lines drawn by the update are searched.
    const std::size_t before = out.surface.Lines().size();
    const std::vector<double> x{2.5, -1};
    panel.Update(1, 3, x);
    bool covered = false;
    for (std::size_t i = before; i < out.surface.Lines().size(); ++i) {
        const RecordedLine& l = out.surface.Lines()[i];
        // A background-coloured line starting at X 840, the left edge of column 8, inside row 6 (Y
        // 1200 to 1440) blanks the seconds figure at (6, 8) before new text goes there.
        if (l.Color == out.surface.BackColor() && l.X1 == 7 * 120.0 && l.Y1 > 5 * 240.0 && l.Y1 < 6 * 240.0)
            covered = true;
    }
    EXPECT_TRUE(covered);
}

}  // namespace
