#pragma once
// The report of an error propagation, drawn in character cells of the
// output window: the model, a table of x and the parameters with their
// errors, the linear results and the running Monte Carlo results. The
// window is 2·m + 44 columns wide and NPar + 11 rows high, m being the
// longest parameter name.
//
// Text is printed on a transparent background, so the running figures,
// which change every 100 samples, first have their cells painted over in
// the window's background colour; so do the two section titles, which sit
// on the line of the frame above them.
#include <string>
#include <vector>

#include "state/cell_grid.h"

class DrawingSurface;

// The window's size in cells for a model of nPar parameters.
int PropagationRows(int nPar);
int PropagationCols(int nameMaxLen);

// The model text as the report's title shows it: without its outer blanks
// and, beyond 45 characters, its first 21, "..." and its last 21.
std::string PropagationTitle(const std::string& funText);

class PropagationReport {
public:
    // parNames: the 5-character name slots, y first, then x and the
    // parameters.
    PropagationReport(const CellGrid& grid, DrawingSurface& form, const std::string& parNames, int nPar,
                      int nameMaxLen);

    // Frames, title and the table of values (0..NPar) and errors.
    void DrawInputs(const std::string& funText, const std::vector<double>& val, const std::vector<double>& err);
    void DrawLinear(double y0, double maxErr, double sLin);
    void DrawMonteCarloTitle();
    // The running mean, spread and error of the mean after n samples; the
    // window shows them at once.
    void DrawRunning(double mean, double spread, long n);

private:
    void PrintAt(int row, int col, const std::string& text);
    void Replace(int row, int col, const std::string& text);
    // The name slot of input q (-1 the model value y) right-aligned in m
    // characters, and the same name after δ.
    std::string Name(int q) const;
    std::string DeltaName(const std::string& trimmed, const std::string& tail) const;

    const CellGrid& grid_;
    DrawingSurface& form_;
    std::string parNames_;
    int nPar_;
    int m_;
};
