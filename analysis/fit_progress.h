#pragma once
// Where a fit shows how it goes: the fit panel in the program, nothing (or a
// recorder) in tests and benchmarks.
#include <span>

class FitProgress {
public:
    virtual ~FitProgress() = default;
    // A start of the minimiser begins: the first one, or a restart.
    virtual void StartPass() {}
    // After the initial directions, after every iteration and once more
    // when a start ends: the iteration count of the current start, the sum
    // of squares and the free-parameter values reached.
    virtual void Update(int iteration, double sumSq, std::span<const double> x) = 0;
};

// Shows nothing.
class NoFitProgress : public FitProgress {
public:
    void Update(int, double, std::span<const double>) override {}
};
