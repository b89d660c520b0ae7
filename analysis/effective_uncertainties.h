#pragma once
// The y uncertainties of a fit of data with x uncertainties: each dx is
// carried into y through the slope of the fitted model,
// dy_eff = sqrt((slope dx)^2 + dy^2), the slope taken by a central
// difference over a hundredth of the x range.
#include <string>
#include <vector>

#include "analysis/model_evaluator.h"

struct RunState;

struct EffectiveUncertainties {
    std::vector<double> DyEff;  // 1-based like DatDy; empty when Problem is set
    std::string Problem;        // why they cannot be had, as a message
};

// With the current ParVal; nothing is changed in the data set.
EffectiveUncertainties ComputeEffectiveUncertainties(RunState& state, const ModelEvaluator& model);
