#pragma once
// The weighted residuals of the current model over the current data set:
// (model - y) / weight at every point, the free parameters x installed in
// ParVal through ParMap first. The sum of their squares is the chi-square.
#include <vector>

#include "analysis/model_evaluator.h"
#include "analysis/residual_function.h"

struct RunState;

class FitResiduals : public ResidualFunction {
public:
    // weights: the y uncertainties of the pass, 1-based like DatDy.
    FitResiduals(RunState& state, ModelEvaluator model, const std::vector<double>& weights);

    // False when the model fails or gives no finite residual at a point.
    bool Residuals(std::span<const double> x, std::span<double> f) override;

private:
    RunState& state_;
    ModelEvaluator model_;
    const std::vector<double>& weights_;
};
