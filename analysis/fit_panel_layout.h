#pragma once
// Where the fit panel puts things: its title, the widths of its columns and
// the parameter shown in each table row. The panel is a grid of character
// cells; rows and columns count from 1.
#include <string>
#include <vector>

struct FitPanelLayout {
    std::string Title;  // the model text between blanks, of odd length
    int L = 3;          // width of the name column: odd, at least 3
    int W = 49;         // panel width in columns: odd, at least 49
    int H = 24;         // (W - 1) / 2, where the status box is split
    int Rows = 11;      // 11 + number of parameters
};

// funText: the model's text; nameMaxLen: the longest parameter name.
FitPanelLayout MakeFitPanelLayout(const std::string& funText, int nameMaxLen, int nFree, int nPar);

// The length of the longest of the first nPar names packed in 5-character
// slots after the slots of y and x, blanks left out; at least 1.
int ParNameMaxLen(const std::string& parNames, int nPar);

// The name of parameter p (1-based) in its 5-character slot.
std::string ParNameSlot(const std::string& parNames, int p);

// The parameter shown in table row p = 1..nPar: the free ones in the order of
// the fit, then the fixed ones in the order parMap lists them from its end.
// parMap is 1-based.
int TableParameter(const std::vector<int>& parMap, int nFree, int nPar, int p);

// The first column that centres text in the columns 1..h - 1 of the left
// status box; a half rounds to the even column.
int CentredColumn(int h, const std::string& text);
