#pragma once
#include <vector>

// lo and hi receive the smallest and the largest of a[1..n] (n >= 1); the
// first of equal extremes stays, which only matters for the index.
void MinMax(double& lo, double& hi, const std::vector<double>& a, int n);
