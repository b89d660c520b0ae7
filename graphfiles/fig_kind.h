#pragma once
// The standard figures: 1 the data, 2 the data and the model, 3 the
// differences between data and model; 0 stands for the differences data
// text, which is saved but never drawn.
#include <string>

enum FigKind : int { kFigDifferencesData = 0, kFigData = 1, kFigDataModel = 2, kFigDifferences = 3 };

// The kind's name in captions and figure texts; empty for kind 0.
std::string FigKindName(int kind);
// What the kind adds to the data file's name when its text is saved.
std::string FigKindSuffix(int kind);
