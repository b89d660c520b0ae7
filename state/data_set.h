#pragma once
#include <string>
#include <vector>

struct ModelCurve;

// The current data set: points 1..NDat (element 0 unused). The file name and
// the data-present flag are the data kind's DatFile and DatOk of RunState;
// the model-curve arrays that every reader re-dimensions are its Curve.
struct DataSet {
    int NDat = 100;
    std::vector<double> DatX = std::vector<double>(101);
    std::vector<double> DatY = std::vector<double>(101);
    std::vector<double> DatDx;
    std::vector<double> DatDy;
    std::vector<double> DatDyEff;
    std::string DatLegX;  // axis legends in the typeset-text notation
    std::string DatLegY;
    bool DatHasDx = false;
};

// Re-dimensions the point arrays to 0..n, every element emptied.
void ResizeDataArrays(DataSet& data, int n);

// Sets the model-curve intervals for n points (2 n, at least 50) and
// re-dimensions the curve arrays to them, emptied.
void ResizeModelCurve(ModelCurve& curve, int n);
