#pragma once
// The sums of the least-squares methods over residual vectors.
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
