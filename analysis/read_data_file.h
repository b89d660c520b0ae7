#pragma once
#include <string>

struct DataFileCheck;
struct RunState;

// Loads a file that CheckDataFile accepted into the data set: the check's
// valid count of points, with its x-uncertainty flag. The model-curve arrays
// are re-dimensioned for the new points.
//
// The file read must be the file checked: the same file in the same state
// (device, inode, size, modification and change times) when it is opened
// and when its points have been read, giving the same number of points. Otherwise
// the reading is refused and false returned, with the data set and the
// curve exactly as they were.
bool ReadDataFile(RunState& state, const std::string& file, const DataFileCheck& check);
