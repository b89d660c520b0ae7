#pragma once
// The sums of the least-squares methods over residual vectors.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

inline double SumOfSquares(std::span<const double> f)
{
    double sum = 0;
    for (double v : f)
        sum += v * v;
    return sum;
}

inline double Dot(std::span<const double> a, std::span<const double> b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

// The Euclidean length, scaled by the largest element so that neither the
// squares of huge elements overflow nor those of tiny ones underflow.
inline double Norm(std::span<const double> v)
{
    double largest = 0;
    for (double x : v)
        largest = std::max(largest, std::fabs(x));
    if (!(largest > 0) || !std::isfinite(largest))
        return largest;
    double sum = 0;
    for (double x : v) {
        const double scaled = x / largest;
        sum += scaled * scaled;
    }
    return largest * std::sqrt(sum);
}
