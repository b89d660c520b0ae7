/*
 * Draws a fit's progress panel in the output window and keeps its figures current. Open shows the
 * window, draws frames, table and placeholders, zeroes the figures and starts the clock. Update
 * holds the latest iteration and draws it only when the pace allows, and Finish draws whatever was
 * held. Results writes the final values, errors, correlations and, if asked, a verdict. Update and
 * Results do nothing before Open sets form_.
 */
#include "analysis/fit_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/min_sum_sq.h"
#include "formula/special_functions.h"
#include "platform/drawing_surface.h"
#include "shell/number_picture.h"
#include "shell/output_window.h"

namespace {

// OEM code page 437: the mu sign (degrees of freedom) and superscript two.
const std::string kMu = "\xE6";
const std::string kSquare = "\xFD";
const std::string kNdfLabel = kMu + "               ";
const std::string kChiLabel = "X" + kSquare + "/" + kMu + "       ";
const std::string kClLabel = "Liv. Conf. ";

const std::string kValuePicture = "#.######^^^^";
const std::string kNotAvailable = "    n.d.";  // as wide as the level's pictures

// A correlation in percent as a 16-bit integer, halves to even.
int CorrelationPercent(double r)
{
    // Halves go to even under the default rounding: r = 0.125 gives 12.5 and then 12. The clamp
    // keeps the cast defined; a non-finite r shows 0.
    if (!std::isfinite(r))
        return 0;
    const double percent = std::nearbyint(100 * r);
    return static_cast<int>(std::clamp(percent, -32768.0, 32767.0));
}

}  // namespace

FitPanel::FitPanel(OutputWindow& out, const ProgramWindow* caller, CellGrid& grid, FitPanelContent content,
                   std::function<double()> seconds)
    : out_(out), caller_(caller), grid_(grid), content_(std::move(content)), seconds_(std::move(seconds)),
      layout_(MakeFitPanelLayout(content_.FunText, content_.NameMaxLen, content_.NFree, content_.NPar)),
      pace_(seconds_)
{
}

void FitPanel::Open()
{
    out_.OutShow(caller_, layout_.Rows, layout_.W, {"&Continua", "&Stampa", "Co&pia"},
                 "TORVAN: Adattamento Funzione Dati", "");
    form_ = &out_.Surface();
    DrawOpening();
    DrawTable();
    const int ndf = content_.Points - content_.NFree;
    const int h = layout_.H;
    // Each value lands just after its label: "Sec. " at column 3 puts the seconds at 8, and the
    // 11-wide chi and level labels at h + 2 put theirs at h + 13.
    Replace(6, 3, "Sec. " + FmtNumField(0, "####"));
    Replace(6, h - 11, "Iter. " + FmtNumField(0, "####"));
    Replace(4, h + 2, kNdfLabel + FmtNumField(ndf, "#####"));
    Replace(5, h + 2, kChiLabel + FmtNumField(0, "#.####^^^^"));
    Replace(6, h + 2, kClLabel + FmtNumField(0, "###.####") + " %");
    start_ = seconds_();
    form_->Refresh();
}

void FitPanel::DrawOpening()
{
    const int w = layout_.W;
    const int h = layout_.H;
    DrawCellFrame(grid_, *form_, 1, 1, 3, w, kFrameShadow, layout_.Title);
    DrawCellFrame(grid_, *form_, 3, 1, 7, h, kFrameShadow, "");
    DrawCellFrame(grid_, *form_, 3, h, 7, w, kFrameShadow, "");
    PrintAt(4, CentredColumn(h, "Minimizzazione"), "Minimizzazione");
    PrintAt(5, CentredColumn(h, "in Corso"), "in Corso");
    PrintAt(6, 3, "Sec. ####");
    PrintAt(6, h - 11, "Iter. ####");
    PrintAt(4, h + 2, kNdfLabel + "#####");
    PrintAt(5, h + 2, kChiLabel + "#.####^^^^");
    PrintAt(6, h + 2, kClLabel + "###.#### %");
}

void FitPanel::DrawTable()
{
    const int l = layout_.L;
    const int w = layout_.W;
    const int last = layout_.Rows;
    // Underscore placeholders fill an NPar by NFree grid at column l + 29 + 6k, the columns where
    // Results writes the correlations.
    for (int p = 1; p <= content_.NPar; ++p)
        for (int k = 1; k <= content_.NFree; ++k)
            PrintAt(10 + p, l + 29 + 6 * k, " _____");
    DrawCellFrame(grid_, *form_, 8, 1, last, w, kFrameShadow, "");
    DrawCellFrame(grid_, *form_, 8, 1, 10, w, kFrameShadow, "");
    DrawCellFrame(grid_, *form_, 8, 1, last, l + 4, kFrameSingle, "");
    DrawCellFrame(grid_, *form_, 8, 1, last, l + 19, kFrameSingle, "");
    DrawCellFrame(grid_, *form_, 8, 1, last, l + 34, kFrameSingle, "");
    PrintAt(9, l, "Par");
    PrintAt(9, l + 9, "Valore");
    PrintAt(9, l + 24, "Errore");
    if (content_.NFree > 1)
        PrintAt(9, l + 30 + 3 * content_.NFree, "Mat. Cor.%");
    for (int p = 1; p <= content_.NPar; ++p) {
        const int j = TableParameter(content_.ParMap, content_.NFree, content_.NPar, p);
        // Four blanks, then the last l characters: the name is right-aligned in l columns.
        const std::string name = "    " + ParNameSlot(content_.ParNames, j);
        PrintAt(10 + p, 3, name.substr(name.size() - static_cast<std::size_t>(l)));
        PrintAt(10 + p, l + 6, FmtSigned(content_.ParVal[static_cast<std::size_t>(j)], ".000000E+00"));
        PrintAt(10 + p, l + 21, "___________");
    }
}

// A new start shows where the last one ended, at the pace of the updates.
void FitPanel::StartPass()
{
    // Only a figure held back by Update is drawn, and only when the pace is due.
    if (lastPending_ && pace_.Due())
        ShowLast();
}

void FitPanel::Update(int iteration, double sumSq, std::span<const double> x)
{
    // Before Open there is no surface, and nothing is recorded.
    if (form_ == nullptr)
        return;
    lastIteration_ = iteration;
    lastSumSq_ = sumSq;
    lastX_.assign(x.begin(), x.end());
    lastPending_ = true;
    if (pace_.Due())
        ShowLast();
}

void FitPanel::Finish()
{
    // Draws regardless of the pace, so the panel ends on the last point reached.
    if (lastPending_)
        ShowLast();
}

void FitPanel::ShowLast()
{
    RunningFigures(lastIteration_, lastSumSq_);
    for (std::size_t i = 0; i < lastX_.size(); ++i)
        Replace(11 + static_cast<int>(i), layout_.L + 6, FmtNumField(lastX_[i], kValuePicture));
    lastPending_ = false;
    form_->Refresh();
}

void FitPanel::RunningFigures(int iteration, double sumSq)
{
    const int h = layout_.H;
    const double elapsed = std::max(0.0, seconds_() - start_);
    Replace(6, 8, FmtNumField(std::floor(elapsed), "####"));
    Replace(6, h - 5, FmtNumField(iteration, "####"));
    const int ndf = content_.Points - content_.NFree;
    // With no degree of freedom, the chi-square per degree and the level stay as drawn.
    if (ndf <= 0)
        return;
    Replace(5, h + 13, FmtNumField(sumSq / ndf, "#.####^^^^"));
    // The level is shown, never a reason to stop: a level that cannot be
    // computed is shown as not available, without a message box at every
    // update of a running fit.
    int errFlag = 0;
    // The level is Q(ndf / 2, chi-square / 2), the upper tail of the chi-square: ndf = 2 and a sum
    // of 2 give e^-1, shown as 36.79.
    const float a = static_cast<float>(ndf) / 2.0f;
    const double cl = 100 * IncompleteGammaQ(a, sumSq / 2, errFlag, {});
    if (errFlag != 0 || !std::isfinite(cl))
        Replace(6, h + 13, kNotAvailable);
    else
        Replace(6, h + 13, FmtNumField(cl, cl < 0.001 ? "#.##^^^^" : "###.####"));
}

void FitPanel::Results(const MinSumSqResult& result, const std::vector<double>& parVal,
                       const std::vector<double>& parErr, bool withVerdict)
{
    if (form_ == nullptr)
        return;
    // The results replace whatever figures the pace held back.
    lastPending_ = false;
    const int l = layout_.L;
    const int n = content_.NFree;
    for (int i = 1; i <= n; ++i) {
        const auto j = static_cast<std::size_t>(content_.ParMap[static_cast<std::size_t>(i)]);
        Replace(10 + i, l + 6, FmtNumField(parVal[j], kValuePicture));
        Replace(10 + i, l + 21, FmtNumField(parErr[j], kValuePicture));
    }
    // A result without n x n correlations leaves the underscores; entry (i, k) with k < i is read
    // at (i - 1) n + k - 1, so only the lower triangle is written.
    if (n > 1 && result.Corr.size() == static_cast<std::size_t>(n * n))
        for (int i = 2; i <= n; ++i)
            for (int k = 1; k < i; ++k)
                Replace(10 + i, l + 29 + 6 * k,
                        FmtNumField(CorrelationPercent(result.Corr[static_cast<std::size_t>((i - 1) * n + k - 1)]),
                                    " #####"));
    RunningFigures(result.Iterations, result.SumSq);
    if (withVerdict) {
        const std::string verdict = result.Reliable ? "Completata" : "NON Affidabile";
        Replace(4, CentredColumn(layout_.H, "Minimizzazione"), "Minimizzazione");
        // Blanks row 5 from column 2 to erase "in Corso" before the verdict is centred on it.
        Replace(5, 2, std::string(static_cast<std::size_t>(layout_.H - 3), ' '));
        PrintAt(5, CentredColumn(layout_.H, verdict), verdict);
    }
    form_->Refresh();
}

void FitPanel::PrintAt(int row, int col, const std::string& text)
{
    LocateCell(grid_, *form_, row, col);
    form_->Print(text);
}

void FitPanel::Replace(int row, int col, const std::string& text)
{
    // Horizontal lines one pixel apart, in the background colour, over the
    // cells the text will take.
    const double x1 = static_cast<double>(col - 1) * grid_.CharW;
    const double x2 = x1 + static_cast<double>(text.size()) * grid_.CharW;
    const double top = static_cast<double>(row - 1) * grid_.CharH;
    const double py = form_->PixelHeightTwips();
    const int savedWidth = form_->DrawWidth();
    form_->SetDrawWidth(1);
    // Lines run from half a pixel into the cell down to its bottom: a cell 240 high with a pixel
    // of 15 takes 16 lines. Erasing first keeps a shorter figure from leaving old glyphs.
    for (double y = top + py / 2; y < top + grid_.CharH; y += py)
        form_->Line(x1, y, x2, y, form_->BackColor());
    form_->SetDrawWidth(savedWidth);
    PrintAt(row, col, text);
}
