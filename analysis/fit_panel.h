#pragma once
// The fit panel "TORVAN: Adattamento Funzione Dati": a boxed report drawn in
// character cells on the output window while a fit runs. The minimiser
// updates its running figures (seconds, iterations, chi-square per degree
// of freedom, confidence level, the free parameters) through FitProgress;
// the driver writes the results and, on its last pass, the verdict.
//
// The fit runs without returning to the event loop, so the panel is shown
// by repainting the window at once; the running figures are drawn and
// repainted at most ten times a second, the first ones and the last ones
// always.
//
// The output window prints text on a transparent background, so a figure
// that replaces another first has its cells painted over in the window's
// background colour.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "analysis/fit_panel_layout.h"
#include "analysis/fit_progress.h"
#include "shell/refresh_pace.h"
#include "state/cell_grid.h"

class DrawingSurface;
class OutputWindow;
class ProgramWindow;
struct MinSumSqResult;

// What the panel shows of the model and its parameters; vectors 1-based as
// in ParSet.
struct FitPanelContent {
    std::string FunText;
    std::string ParNames;
    int NameMaxLen = 1;  // the longest parameter name
    int NPar = 0;
    int NFree = 0;
    std::vector<int> ParMap;
    std::vector<double> ParVal;  // start values; fixed parameters as they stay
    int Points = 0;              // M, the number of residuals
};

class FitPanel : public FitProgress {
public:
    // seconds: a steady clock in seconds, so the elapsed time never runs
    // backwards (across midnight or a change of the system time).
    FitPanel(OutputWindow& out, const ProgramWindow* caller, CellGrid& grid, FitPanelContent content,
             std::function<double()> seconds = SteadySeconds);

    // Shows the output window and paints the empty panel; the elapsed time
    // starts now.
    void Open();

    void StartPass() override;
    void Update(int iteration, double sumSq, std::span<const double> x) override;
    // Paints the last figures of a fit that ends without results, when the
    // pace held them back.
    void Finish();

    // The fitted values, errors and correlations of the free parameters
    // (1-based values and errors by parameter index, as ParVal and ParErr)
    // and the final figures; with withVerdict the verdict replaces
    // "in Corso".
    void Results(const MinSumSqResult& result, const std::vector<double>& parVal, const std::vector<double>& parErr,
                 bool withVerdict);

    const FitPanelLayout& Layout() const { return layout_; }

private:
    void DrawOpening();
    void DrawTable();
    void PrintAt(int row, int col, const std::string& text);
    void Replace(int row, int col, const std::string& text);
    void RunningFigures(int iteration, double sumSq);
    void ShowLast();

    OutputWindow& out_;
    const ProgramWindow* caller_;
    CellGrid& grid_;
    FitPanelContent content_;
    std::function<double()> seconds_;
    FitPanelLayout layout_;
    RefreshPace pace_;
    DrawingSurface* form_ = nullptr;
    double start_ = 0;
    // The figures of the last update, until they are painted.
    bool lastPending_ = false;
    int lastIteration_ = 0;
    double lastSumSq_ = 0;
    std::vector<double> lastX_;
};
