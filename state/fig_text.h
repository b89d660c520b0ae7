#pragma once
#include <array>
#include <string>
#include <vector>

// The graph-command texts of the last three standard figures (1 data,
// 2 data and model, 3 differences) and the differences data text.
struct FigText {
    std::array<std::string, 4> GraText{};
    std::string DifText;
};

// The sampled model curve of the data-and-model figure.
struct ModelCurve {
    std::vector<double> CurveX = std::vector<double>(51);
    std::vector<double> CurveY = std::vector<double>(51);
    int CurveIntervals = 0;
};
