#pragma once
#include <string>
#include <vector>

// The current data set: points 1..NDat (element 0 unused). The file name and
// the data-present flag are the data kind's DatFile and DatOk of RunState.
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
