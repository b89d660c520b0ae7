#pragma once
// A straight line y = bx + c to be fitted with both parameters free, over
// the points (i, ys[i-1]) with dy 0.2: the smallest state a fit command runs on.
#include <vector>

#include "state/run_state.h"

inline void SetLineFit(RunState& state, const std::vector<double>& ys)
{
    const int n = static_cast<int>(ys.size());
    ResizeDataArrays(state.Data, n);
    state.Data.NDat = n;
    for (int i = 1; i <= n; ++i) {
        state.Data.DatX[i] = i;
        state.Data.DatY[i] = ys[static_cast<std::size_t>(i - 1)];
        state.Data.DatDy[i] = 0.2;
    }
    state.DatOk = true;
    state.Mod = {2, 1, 0, 0, "y = bx+c", "", "b*x+c", true};
    ParSet& p = state.Par;
    p.ParNames = "    y    x    b    c";
    p.NPar = 2;
    p.NFree = 2;
    p.ParNameMaxLen = 1;
    p.ParVal = {0, 1, 1};
    p.ParErr = {0, 1, 1};
    p.ParMap = {0, 1, 2, 0};
    p.FitPar = {0, 1, 1, 0};
    p.FitStep = {0, 0.01, 0.01, 0};
    p.ParGiven = p.ParFree = true;
}
