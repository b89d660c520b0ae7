/*
 * Sizes the data and curve arrays to n + 1 zeroed elements each, so 1-based indexes up to n work.
 */
#include "state/data_set.h"

#include <algorithm>

#include "state/fig_text.h"

namespace {

void Redim(std::vector<double>& v, int n)
{
    v.assign(static_cast<std::size_t>(n) + 1, 0.0);
}

}  // namespace

void ResizeDataArrays(DataSet& data, int n)
{
    Redim(data.DatX, n);
    Redim(data.DatY, n);
    Redim(data.DatDx, n);
    Redim(data.DatDy, n);
    Redim(data.DatDyEff, n);
}

void ResizeModelCurve(ModelCurve& curve, int n)
{
    // For example, 10 points give 50 intervals and 40 points give 80.
    curve.CurveIntervals = std::max(2 * n, 50);
    Redim(curve.CurveX, curve.CurveIntervals);
    Redim(curve.CurveY, curve.CurveIntervals);
}
