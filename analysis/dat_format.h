#pragma once
#include <optional>
#include <string>
#include <vector>

// The line classification of data files.

// Every line of a data file ends with CR LF.
constexpr const char* kDatLineEnd = "\r\n";

// The most points a data set holds: twice the count must fit 16 bits.
constexpr int kMaxDatPoints = 16383;

// The line without its leading and trailing blanks (TABs are not removed by
// that step), then with every TAB replaced by a blank.
std::string ReduceDatLine(const std::string& line);

// Whether a reduced line is a comment: empty or beginning with "%".
bool IsDatComment(const std::string& reduced);

// A significant line: its physical number in the file (comment lines
// counted) and its reduced form.
struct DatLine {
    int Number = 0;
    std::string Reduced;
};

// The significant lines of a file's lines 1..n (element 0 unused), in file
// order.
std::vector<DatLine> SignificantDatLines(const std::vector<std::string>& lines);

// An item of a reduced line and its value, nothing when it is not a number.
struct DatItem {
    std::string Text;
    std::optional<double> Value;
};

// The blank-separated items of a reduced line, in order; a line of blanks
// only gives one empty item.
std::vector<DatItem> DatItems(const std::string& reduced);

// Whether the items of a line are a point: exactly expected items (3, or 4
// with an x uncertainty), every one a number.
bool IsDatPoint(const std::vector<DatItem>& items, std::size_t expected);
