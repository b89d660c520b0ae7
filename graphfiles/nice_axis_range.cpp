#include "graphfiles/nice_axis_range.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative tolerance of the decisions: far above the rounding of a double,
// far below any difference a figure could show.
constexpr double kTol = 1e-9;

// A width below this share of the ends' magnitude is no width at all: its
// step would be lost in the rounding of the ends.
constexpr double kNoWidth = 1e-12;

// q rounded to the nearest integer when it lies that close to it.
double Snapped(double q)
{
    const double r = std::round(q);
    return std::abs(q - r) <= kTol * std::max(1.0, std::abs(q)) ? r : q;
}

// The step is sInt * 10^(p) with sInt 2, 5 or 10; multiples of it are formed
// by dividing by an exact power of ten where p < 0, so that 3 steps of 0.2
// give 0.6 and not 0.6000000000000001.
double Multiple(double j, int sInt, int p)
{
    return p >= 0 ? j * sInt * std::pow(10.0, p) : j * sInt / std::pow(10.0, -p);
}

}  // namespace

bool NiceAxisRange(double& lo, double& hi, int& n)
{
    double a = std::min(lo, hi);
    double b = std::max(lo, hi);
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(b - a))
        return false;
    if (b - a <= kNoWidth * std::max(std::abs(a), std::abs(b))) {
        const double v = (a + b) / 2;
        const double half = v == 0 ? 1.0 : std::abs(v) / 10;
        a = v - half;
        b = v + half;
    }
    const double d = b - a;
    int k = static_cast<int>(std::floor(std::log10(d)));
    double m = d / std::pow(10.0, k);
    if (m >= 10 * (1 - kTol)) {
        ++k;
        m /= 10;
    } else if (m < 1) {
        --k;
        m *= 10;
    }
    const int sInt = m < 2 * (1 - kTol) ? 2 : (m <= 4 * (1 + kTol) ? 5 : 10);
    const int p = k - 1;
    const double step = Multiple(1, sInt, p);
    const double jLo = std::floor(Snapped(a / step));
    const double jHi = std::ceil(Snapped(b / step));
    lo = Multiple(jLo, sInt, p);
    hi = Multiple(jHi, sInt, p);
    n = static_cast<int>(std::lround(jHi - jLo));
    return true;
}
