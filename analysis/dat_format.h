#pragma once
#include <string>

// The line classification of data files.

// The line without its leading and trailing blanks (TABs are not removed by
// that step), then with every TAB replaced by a blank.
std::string ReduceDatLine(const std::string& line);

// Whether a reduced line is a comment: empty or beginning with "%".
bool IsDatComment(const std::string& reduced);

// The most points a data set holds: twice the count must fit 16 bits.
constexpr int kMaxDatPoints = 16383;
