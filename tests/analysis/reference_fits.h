#pragma once
// The two reference problems of the fit, with the values of independent
// weighted least-squares solvers (errors absolute).
#include <vector>

struct ReferenceData {
    std::vector<double> X, Y, Dy;
};

inline ReferenceData LineData()
{
    ReferenceData d;
    d.Y = {2.9381, 5.0358, 7.1917, 8.625, 10.7778, 13.2414, 14.7282, 16.8803, 19.3783, 21.3749};
    for (int i = 1; i <= 10; ++i) {
        d.X.push_back(i);
        d.Dy.push_back(0.5);
    }
    return d;
}

inline ReferenceData DecayData()
{
    ReferenceData d;
    d.Y = {10.0844, 8.7359, 6.4692, 5.7063, 4.2138, 4.0853, 3.5008, 2.236,
           1.8754,  1.5269, 1.225,  1.5841, 1.1086, 0.6522, 0.6546, 0.4601};
    d.Dy = {0.6,    0.5094, 0.4352, 0.3744, 0.3247, 0.2839, 0.2506, 0.2233,
            0.2009, 0.1826, 0.1677, 0.1554, 0.1454, 0.1371, 0.1304, 0.1249};
    for (int i = 0; i < 16; ++i)
        d.X.push_back(0.5 * i);
    return d;
}
