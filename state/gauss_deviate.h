#pragma once
// The program's random numbers: one uniform generator in single precision,
// and normal deviates drawn from it by the polar method of Box, Muller and
// Marsaglia. The generator starts from a fixed seed, so after start-up the
// same inputs simulate the same data; only an error propagation reseeds it,
// from a clock fine enough that two propagations in one second differ.
#include <cmath>
#include <cstdint>
#include <random>

class UniformSource {
public:
    void Reseed(std::uint64_t seed);
    void ReseedFromClock();
    // A number in [0, 1) with 24 random bits, never 1.
    float operator()() { return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 gen_;
};

// The working values of GaussDeviate; GSet is the second deviate of a pair,
// kept for the next call.
struct GaussState {
    double V1 = 0, V2 = 0, Rsq = 0, Fac = 0, GSet = 0;
};

// A standard normal deviate. A point (V1, V2) is drawn uniformly in the unit
// disc (rejecting the corners of the square and the centre); it gives two
// independent deviates: V2·Fac is returned, V1·Fac kept in GSet with
// haveOne set, and the next call returns it and clears the flag.
template <class Uniform>
double GaussDeviate(bool& haveOne, GaussState& g, Uniform&& uniform)
{
    if (haveOne) {
        haveOne = false;
        return g.GSet;
    }
    do {
        g.V1 = 2.0 * static_cast<double>(uniform()) - 1.0;
        g.V2 = 2.0 * static_cast<double>(uniform()) - 1.0;
        g.Rsq = g.V1 * g.V1 + g.V2 * g.V2;
    } while (g.Rsq >= 1.0 || g.Rsq == 0.0);
    g.Fac = std::sqrt(-2.0 * std::log(g.Rsq) / g.Rsq);
    g.GSet = g.V1 * g.Fac;
    haveOne = true;
    return g.V2 * g.Fac;
}
