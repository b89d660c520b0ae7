#pragma once
// The simple reader of the data commands of graph files (DATI, SPEZZATA,
// CURVA). Comment and blank lines are skipped wherever they stand, as in
// every data file; the first two other lines are the legends, the third the
// count (a second item on it says that an x-uncertainty column is present),
// and then come the numbers x, y, [dx,] dy of the points in free format:
// separated by blanks, TABs, commas or line ends. The count is trusted: the
// reading stops once it has its points, whatever follows in the file.
//
// Any failure (a file that cannot be read, a missing line, a count that is
// not a number or that the data set cannot hold, a missing or non-numeric
// number) makes the result kErrFail, and the reading goes on with its next
// step. The file is opened under the name as given.
#include <string>

struct DataSet;

// Reads file into data: legends, x-uncertainty flag, count and, when the
// count is not 0, the points. A file that cannot be read leaves the legends
// and the arrays as they were, with no points. fault, when given, receives
// the words for a failed reading: "Errato" for a file that is there and
// wrong, or, for a file that is missing, that the user may not read or that
// is no file, what it is ("NON Esiste", ...).
int ReadPlotDataFile(DataSet& data, const std::string& file, std::string* fault = nullptr);
