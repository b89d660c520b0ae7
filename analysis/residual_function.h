#pragma once
// The function a least-squares fit minimises: the weighted residuals of a
// model at the given values of its free parameters. The sum of their squares
// is the chi-square of the fit.
#include <span>

class ResidualFunction {
public:
    virtual ~ResidualFunction() = default;
    // Fills f (one residual per point) at the free-parameter values x;
    // false when a residual could not be computed at some point.
    virtual bool Residuals(std::span<const double> x, std::span<double> f) = 0;
};
