/*
 * Lays out the propagation report in character cells. DrawInputs draws the outer frame
 * (PropagationRows by PropagationCols), the title band and one table row per input. DrawLinear and
 * DrawMonteCarloTitle each draw another frame from row 1 down to their section and write the
 * section title on that frame's bottom line. DrawRunning then overwrites, in place, the figures
 * beside the labels DrawMonteCarloTitle wrote. Names come from fixed 5-character slots of
 * parNames, right-aligned in m columns.
 */
#include "analysis/propagation_report.h"

#include <cmath>

#include "platform/drawing_surface.h"
#include "shell/number_picture.h"
#include "shell/trim_blanks.h"

namespace {

constexpr char kSigma = '\xE5';  // σ in code page 437
constexpr char kDelta = '\xEB';  // δ
constexpr const char* kValuePic = "#.######^^^^";
constexpr const char* kErrorPic = "#.###^^^^";
// A shortened title keeps 21 + 3 + 21 = 45 characters, so it is never longer than the longest
// title left whole.
constexpr std::size_t kTitleMax = 45;
constexpr std::size_t kTitleEnds = 21;

// A zero or negative count gives an empty string, so a name longer than m is printed without
// padding.
std::string Blanks(int n)
{
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

}  // namespace

int PropagationRows(int nPar)
{
    // Three rows of title band, table rows 4 to nPar + 4, the linear lines nPar + 5 to nPar + 7,
    // the Monte Carlo lines nPar + 8 to nPar + 10 and the bottom frame line; for example, nPar = 3
    // gives 14.
    return nPar + 11;
}

int PropagationCols(int nameMaxLen)
{
    // For example, m = 3 gives 50 columns.
    return 2 * nameMaxLen + 44;
}

std::string PropagationTitle(const std::string& funText)
{
    const std::string text = TrimBlanks(funText);
    if (text.size() <= kTitleMax)
        return text;
    // For example, a 50-character text keeps characters 0 to 20, then "...", then characters 29 to
    // 49.
    return text.substr(0, kTitleEnds) + "..." + text.substr(text.size() - kTitleEnds);
}

PropagationReport::PropagationReport(const CellGrid& grid, DrawingSurface& form, const std::string& parNames,
                                     int nPar, int nameMaxLen)
    : grid_(grid), form_(form), parNames_(parNames), nPar_(nPar), m_(nameMaxLen)
{
}

std::string PropagationReport::Name(int q) const
{
    // Slot q + 1 starts at 5·(q + 1): y (q = -1) is slot 0, x (q = 0) is slot 1. For example, q =
    // 2 reads characters 15 to 19. A slot past the end gives an empty name.
    const auto start = static_cast<std::size_t>(q + 1) * 5;
    const std::string slot = start < parNames_.size() ? parNames_.substr(start, 5) : std::string();
    const std::string name = TrimBlanks(slot);
    return Blanks(m_ - static_cast<int>(name.size())) + name;
}

std::string PropagationReport::DeltaName(const std::string& trimmed, const std::string& tail) const
{
    // The δ adds one column, so the field is m + 1 characters wide.
    return Blanks(m_ - static_cast<int>(trimmed.size())) + kDelta + trimmed + tail;
}

void PropagationReport::DrawInputs(const std::string& funText, const std::vector<double>& val,
                                   const std::vector<double>& err)
{
    const int cols = PropagationCols(m_);
    // The second frame closes the title band at row 3.
    DrawCellFrame(grid_, form_, 1, 1, PropagationRows(nPar_), cols, kFrameShadow, "");
    DrawCellFrame(grid_, form_, 1, 1, 3, cols, kFrameShadow, "");
    const std::string title = PropagationTitle(funText);
    // For example, 50 columns and a 45-character title give 2.5. In the default rounding mode
    // nearbyint takes halves to the even neighbour, so the title starts at column 2.
    const double centre = static_cast<double>(cols) / 2.0 - static_cast<double>(title.size()) / 2.0;
    PrintAt(2, static_cast<int>(std::nearbyint(centre)), title);
    // Row 4 + q, from x (q = 0) to the last parameter, so val and err need at least nPar + 1
    // entries.
    for (int q = 0; q <= nPar_; ++q) {
        const int row = 4 + q;
        const std::string name = Name(q);
        const auto e = err[static_cast<std::size_t>(q)];
        PrintAt(row, 3, name + " =");
        PrintAt(row, m_ + 6, FmtNumField(val[static_cast<std::size_t>(q)], kValuePic));
        PrintAt(row, 22, DeltaName(TrimBlanks(name), " ="));
        // A negative error marks a maximum error and is printed by its magnitude; zero or positive
        // is a σ.
        const std::string kind = e >= 0 ? std::string(" ") + kSigma + "       " : std::string(" Err. Max.");
        PrintAt(row, m_ + 26, FmtNumField(std::fabs(e), kErrorPic) + kind);
    }
    form_.Refresh();
}

void PropagationReport::DrawLinear(double y0, double maxErr, double sLin)
{
    const std::string y = TrimBlanks(Name(-1));
    // This frame's bottom line, row nPar + 5, lies just below the table and carries the section
    // title.
    DrawCellFrame(grid_, form_, 1, 1, nPar_ + 5, PropagationCols(m_), kFrameShadow, "");
    Replace(nPar_ + 5, 3, "Espressioni Analitiche");
    PrintAt(nPar_ + 6, 3, Name(-1) + " =");
    PrintAt(nPar_ + 6, m_ + 6, FmtNumField(y0, kValuePic));
    PrintAt(nPar_ + 6, 22, DeltaName(y, " ="));
    PrintAt(nPar_ + 6, m_ + 26, FmtNumField(maxErr, kErrorPic) + " Err. Max.");
    PrintAt(nPar_ + 7, 22, DeltaName(y, "'="));
    PrintAt(nPar_ + 7, m_ + 26, FmtNumField(sLin, kErrorPic) + " " + kSigma + "(" + y + ")");
    form_.Refresh();
}

void PropagationReport::DrawMonteCarloTitle()
{
    const std::string y = TrimBlanks(Name(-1));
    DrawCellFrame(grid_, form_, 1, 1, nPar_ + 8, PropagationCols(m_), kFrameShadow, "");
    Replace(nPar_ + 8, 3, "Simulazione di Monte Carlo");
    PrintAt(nPar_ + 9, m_ + 1, "<" + y + ">=");
    PrintAt(nPar_ + 9, 22, DeltaName(y, " ="));
    PrintAt(nPar_ + 10, m_ + 1, " N =");
    PrintAt(nPar_ + 10, 22, DeltaName(y, "'="));
}

void PropagationReport::DrawRunning(double mean, double spread, long n)
{
    const std::string y = TrimBlanks(Name(-1));
    // The error of the mean is spread/√n; for example, a spread of 0.4 after 100 samples gives
    // 0.04.
    const double count = static_cast<double>(n);
    Replace(nPar_ + 9, m_ + 6, FmtNumField(mean, kValuePic));
    Replace(nPar_ + 9, m_ + 26, FmtNumField(spread, kErrorPic) + " " + kSigma + "(" + y + ")");
    Replace(nPar_ + 10, m_ + 6, FmtNumField(count, "########"));
    Replace(nPar_ + 10, m_ + 26, FmtNumField(spread / std::sqrt(count), kErrorPic) + " " + kSigma + "(<" + y + ">)");
    form_.Refresh();
}

void PropagationReport::PrintAt(int row, int col, const std::string& text)
{
    // LocateCell moves the print point to the cell, and Print writes from there.
    LocateCell(grid_, form_, row, col);
    form_.Print(text);
}

void PropagationReport::Replace(int row, int col, const std::string& text)
{
    // Horizontal lines one pixel apart over the cells the text takes.
    const double x1 = static_cast<double>(col - 1) * grid_.CharW;
    const double x2 = x1 + static_cast<double>(text.size()) * grid_.CharW;
    const double top = static_cast<double>(row - 1) * grid_.CharH;
    // py is one pixel in twips. Lines start half a pixel down and step a pixel at a time through
    // the row; for example, CharH 240 and py 15 draw 16 lines.
    const double py = form_.PixelHeightTwips();
    // The draw width is restored afterwards, so other drawing keeps its own width.
    const int savedWidth = form_.DrawWidth();
    form_.SetDrawWidth(1);
    for (double yy = top + py / 2; yy < top + grid_.CharH; yy += py)
        form_.Line(x1, yy, x2, yy, form_.BackColor());
    form_.SetDrawWidth(savedWidth);
    PrintAt(row, col, text);
}
