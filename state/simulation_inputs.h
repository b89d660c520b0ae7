#pragma once

// The inputs of the last data simulation; SimDefaults until the first one.
struct SimulationInputs {
    double SimXMin = 0;
    double SimXMax = 0;
    int SimNPts = 0;
    double SimDx = 0;
    double SimDy = 0;
    int SimDxMode = 0;
    int SimDyMode = 0;
    bool SimDefaults = true;
};
