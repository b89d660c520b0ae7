#pragma once
// The texts a standard figure leaves behind: the figure in the graph command
// language, which redraws it when run as a graph file, and for the
// differences figure the data file of the differences. Every line ends with
// CR LF.
#include <string>

struct FigurePlan;
struct RunState;

// The plot box in page centimetres.
struct PlotBox {
    float Xcmi = 0, Xcmf = 0, Ycmi = 0, Ycmf = 0;
};

// The comment lines that name the data file and, for the figures with a
// model, the model and its parameter values.
std::string FigureHeader(const RunState& state, int kind);

// The figure as a graph file.
std::string FigureText(const RunState& state, const FigurePlan& plan, const PlotBox& box);

// The data file of the differences: x, measured minus calculated and the
// uncertainty at every point.
std::string DifferencesText(const RunState& state, const FigurePlan& plan);
