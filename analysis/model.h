#pragma once
#include <string>
#include <vector>

// The current composed model F(x) = f[u], u = g(x), with its parameter set.
struct Model {
    int SelG = 0;  // inner form, 0 = none chosen
    int SelF = 0;  // outer form
    std::string FunText;
    bool FunDefined = false;
};

struct ParSet {
    std::string ParNames;  // 5-character right-aligned slots
    int NPar = 0;
    int ParNameMaxLen = 1;  // longest parameter name without blanks
    std::vector<double> ParVal = std::vector<double>(6);
    std::vector<double> ParErr = std::vector<double>(6);
    std::vector<int> ParMap = std::vector<int>(6);
    int NFree = 0;
    std::vector<double> FitPar = std::vector<double>(6);
    std::vector<double> FitStep = std::vector<double>(6);
    bool ParGiven = false;
    bool ParFree = false;
};
