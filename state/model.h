#pragma once
// The current composed model F(x) = f[u], u = g(x) and its parameter set.
#include <string>
#include <vector>

struct Model {
    int SelG = 0;  // inner form, 0 = none; above the built-in forms a user function
    int SelF = 0;  // outer form, 0 = none
    int SelGOld = 0;  // the choice saved when the model choice opens
    int SelFOld = 0;
    std::string FunText;  // "y = " and the composed text, at most 60 characters
    std::string FunTextOld;
    std::string FunFormula;  // the composed formula text, blanks kept
    bool FunDefined = false;
};

// Parameter p (1-based) of the model: the inner form's names first, then the
// outer form's A and B.
struct ParSet {
    // "    y    x" and the parameter names, each right-aligned in a
    // 5-character slot; parameter p is the slot at (p - 1) * 5 + 10.
    std::string ParNames;
    int NPar = 0;
    int ParNameMaxLen = 1;  // the longest name without blanks, at least 1
    std::vector<double> ParVal = std::vector<double>(6);  // element 0: x in error propagation
    std::vector<double> ParErr = std::vector<double>(6);
    std::vector<int> ParMap = std::vector<int>(6);
    int NFree = 0;
    std::vector<double> FitPar = std::vector<double>(6);
    std::vector<double> FitStep = std::vector<double>(6);
    bool ParGiven = false;  // values were entered
    bool ParFree = false;  // values were entered with at least one free parameter
};
