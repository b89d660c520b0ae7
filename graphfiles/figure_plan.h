#pragma once
// What a standard figure shows, worked out before any window opens: the
// rounded axis ranges and, for the differences, the difference and its
// uncertainty at every point. The data-and-model figure leaves its sampled
// model in the run's ModelCurve.
#include <optional>
#include <vector>

class MessageBox;
class Sound;
struct RunState;

struct FigurePlan {
    int Kind = 0;
    double Xi = 0, Xf = 0, Yi = 0, Yf = 0;
    int nDivX = 0, nDivY = 0;
    std::vector<double> R;  // differences, points 1..N (element 0 unused)
    std::vector<double> E;  // their uncertainties
};

// The plan of figure kind 1..3 for the data and model of state. A model that
// fails to evaluate abandons the figure as the figure's rules say (beeps, at
// most one message) and gives nothing; ErrFlag then stays -1.
std::optional<FigurePlan> PlanFigure(RunState& state, MessageBox& box, Sound& sound, int kind);

// The uncertainty of the differences at point i: the effective one left by
// the last fit of data with x uncertainties, or DatDy where there is none
// (no fit yet), so that no point is given an uncertainty of 0.
double DifferenceUncertainty(const RunState& state, int i);
