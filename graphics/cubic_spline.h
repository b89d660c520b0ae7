#pragma once
// The interpolating cubic spline of a smooth curve and its Bezier form.
//
// VeltSpline solves the usual tridiagonal system for the second derivatives
// y2 of the spline through (x[i], y[i]); an end slope above 9.9e29 makes
// that end natural (second derivative 0). VeltBezierCtrl gives, for each
// interval i (x[i] to x[i + 1]), the two inner control values of the Bezier
// form of the spline's cubic there: the curve through the nodes with a
// continuous first and second derivative.
//
// The abscissas need not increase, but neighbours (and the two neighbours
// of every inner node) must differ: otherwise the system has no solution
// and VeltSpline answers false.
#include <vector>

constexpr double kNaturalEnd = 1.0e31;

[[nodiscard]] bool VeltSpline(const std::vector<double>& x, const std::vector<double>& y, double yp1, double ypn,
                              std::vector<double>& y2);

void VeltBezierCtrl(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& y2,
                    std::vector<double>& c1, std::vector<double>& c2);
