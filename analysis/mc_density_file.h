#pragma once
// The Monte Carlo probability density of the last error propagation as a
// data file, "Mon_Sim.DAT" in the data directory: x the bin centres, y the
// density n/(N·W) of each non-empty bin after the merging of sparse bins,
// dy its counting error sqrt(n)/(N·W).
#include <string>
#include <vector>

class MessageBox;
class ProgramWindow;
struct RunState;

constexpr const char* kMcFileName = "Mon_Sim.DAT";

// The file's text for the bins 1..nBin (1-based vectors) of n samples.
std::string McDensityText(const std::string& funText, const std::vector<double>& x,
                          const std::vector<double>& count, const std::vector<double>& width, int nBin, long n);

// Merges the sparse bins of the histogram, writes the file McFile (replaced
// without a question, but never through a symbolic link nor over anything
// but a regular file) and leaves the densities in McCount. The user is told
// the file's full name in the program's box, owned by caller, since nothing
// else shows where the file went. A file that cannot be written is reported
// in a plain message box naming it; the histogram then stays as it was, so
// the write can be tried again, and the result is false. Nothing is written
// without samples.
bool WriteMonteCarloDensity(RunState& state, MessageBox& box, const ProgramWindow* caller);
