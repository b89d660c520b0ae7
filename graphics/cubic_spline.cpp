/*
 * Finds the spline's second derivatives with one forward sweep and one back substitution of the
 * tridiagonal system, then turns them into per-interval Bezier control values. VeltBezierCtrl
 * needs the y2 that VeltSpline filled for the same x and y.
 */
#include "graphics/cubic_spline.h"

#include <cmath>

namespace {

// A slope at or below this gives a clamped end; kNaturalEnd (1e31) lies above it and so selects a
// natural end.
constexpr double kSlopeMeansNatural = 9.9e29;

}  // namespace

bool VeltSpline(const std::vector<double>& x, const std::vector<double>& y, double yp1, double ypn,
                std::vector<double>& y2)
{
    const std::size_t n = x.size();
    y2.assign(n, 0.0);
    // On this early false, y2 holds n zeros.
    if (n < 2 || y.size() < n)
        return false;
    for (std::size_t i = 1; i < n; ++i) {
        // Equal neighbours, or an inner node whose two neighbours coincide, would divide by zero
        // below.
        if (x[i] == x[i - 1] || (i + 1 < n && x[i + 1] == x[i - 1]))
            return false;
    }
    std::vector<double> u(n, 0.0);
    // A natural end leaves y2[0] and u[0] at 0.
    if (yp1 <= kSlopeMeansNatural) {
        y2[0] = -0.5;
        u[0] = (3 / (x[1] - x[0])) * ((y[1] - y[0]) / (x[1] - x[0]) - yp1);
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
        const double p = sig * y2[i - 1] + 2;
        if (p == 0)
            return false;
        y2[i] = (sig - 1) / p;
        u[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
        u[i] = (6 * u[i] / (x[i + 1] - x[i - 1]) - sig * u[i - 1]) / p;
    }
    double qn = 0;
    double un = 0;
    if (ypn <= kSlopeMeansNatural) {
        qn = 0.5;
        un = (3 / (x[n - 1] - x[n - 2])) * (ypn - (y[n - 1] - y[n - 2]) / (x[n - 1] - x[n - 2]));
    }
    const double last = qn * y2[n - 2] + 1;
    if (last == 0)
        return false;
    y2[n - 1] = (un - qn * u[n - 2]) / last;
    // The k-- > 0 test stops after k = 0 without wrapping the unsigned index.
    for (std::size_t k = n - 1; k-- > 0;)
        y2[k] = y2[k] * y2[k + 1] + u[k];
    // Overflow in the sweep shows as infinities or NaN, not as a failed test, so the result is
    // checked last.
    for (const double d : y2) {
        if (!std::isfinite(d))
            return false;
    }
    return true;
}

void VeltBezierCtrl(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& y2,
                    std::vector<double>& c1, std::vector<double>& c2)
{
    const std::size_t intervals = x.size() < 2 ? 0 : x.size() - 1;
    c1.assign(intervals, 0.0);
    c2.assign(intervals, 0.0);
    for (std::size_t i = 0; i < intervals; ++i) {
        const double h = x[i + 1] - x[i];
        const double a = y2[i] * h * h / 2;
        // d is h times the spline's slope at x[i]; c1 gives the Bezier that slope, and c2 then
        // matches the second derivative y2[i] at the interval's start.
        const double d = (y[i + 1] - y[i]) - (h * h / 6) * (2 * y2[i] + y2[i + 1]);
        c1[i] = y[i] + d / 3;
        c2[i] = y[i] + (2 * d + a) / 3;
    }
}
