/*
 * Scans a[2..n] once, starting from a[1]; the strict comparisons keep the first of equal extremes.
 */
#include "analysis/min_max.h"

void MinMax(double& lo, double& hi, const std::vector<double>& a, int n)
{
    lo = a[1];
    hi = lo;
    for (int i = 2; i <= n; ++i) {
        const double v = a[static_cast<std::size_t>(i)];
        if (v < lo)
            lo = v;
        if (v > hi)
            hi = v;
    }
}
