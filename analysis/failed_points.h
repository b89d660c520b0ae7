#pragma once
// The message of a computation over the data points that could not be
// completed: how many points failed and the first of them.
#include <string>

std::string FailedPointsText(const std::string& what, int count, int first);
