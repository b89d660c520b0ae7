#pragma once
#include <string>

struct RunState;

// The simple reader of the graph-file interpreter: no comment or blank lines,
// the count of line 3 trusted, the numbers read in free format. Any failure
// sets ErrFlag to -1 and the reading goes on with its next step; the caller
// tests ErrFlag. The file is opened under the name as given, and DatFile and
// the figure texts are left alone.
void ReadPlotDataFile(RunState& state, const std::string& file);
