#pragma once
#include <string>
#include <vector>

#include "state/gauss_deviate.h"

// The last error propagation and its Monte Carlo histogram, and the random
// numbers that the propagation and the data simulation share.
struct PropagationState {
    long McN = 0;
    int McNBin = 0;
    std::vector<double> McX;      // bin centres 1..McNBin
    std::vector<double> McCount;  // samples per bin; the density once written
    // The histogram's own bin width: XStep is also the x spacing of the last
    // data simulation, which must not change what the density file holds.
    double McWidth = 0;
    double XStep = 0;  // also the x spacing of the last data simulation
    std::string McFile;
    std::string McFunText;  // the model the histogram belongs to
    bool ParPropMode = false;

    UniformSource Rnd;
    GaussState Gauss;
};
