#pragma once
// Linear error propagation: the model's partial derivatives by central
// differences, combined with the input errors into a maximum error and a
// standard deviation. Inputs q = 0..NPar are x (ParVal[0]) and the
// parameters; an error e > 0 is a standard deviation σ, e < 0 a maximum
// error |e| of a uniform distribution (variance e²/3), 0 an exact value.
#include <vector>

struct RunState;

struct LinearErrors {
    double MaxErr = 0;  // Σ 3·|D·σ| over normal inputs, Σ |D·e| over the others
    double SLin = 0;    // sqrt(Σ (D·σ)² + Σ (D·e)²/3)
};

// The difference step for a value: v/1000, or 0.001 when that is 0.
double DerivativeStep(double v);

// D_q = (F(v_q + h) - F(v_q - h)) / 2h for q = 0..NPar, each value put back
// afterwards. Empty when any evaluation fails or a derivative is not finite.
std::vector<double> PartialDerivatives(RunState& state);

LinearErrors CombineLinearErrors(const std::vector<double>& deriv, const std::vector<double>& err);
