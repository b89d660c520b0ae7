#pragma once
#include <string>
#include <vector>

// The last error propagation and its Monte Carlo histogram.
struct PropagationState {
    long McN = 0;
    int McNBin = 0;
    std::vector<double> McX;
    std::vector<double> McCount;
    double XStep = 0;  // also the x spacing of the last data simulation
    std::string McFile;
    bool ParPropMode = false;
};
