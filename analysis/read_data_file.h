#pragma once
#include <string>

struct RunState;

// Loads a file that CheckDataFile accepted into the data set, with n = the
// valid count of the check and hasDx its x-uncertainty flag. The model-curve
// arrays are re-dimensioned for the new points.
void ReadDataFile(RunState& state, const std::string& file, int n, bool hasDx);
