#pragma once
#include <span>
#include <string>
#include <string_view>

// The line classification of data files.

// Every line of a data file ends with CR LF.
constexpr const char* kDatLineEnd = "\r\n";

// The most points a data set holds: twice the count must fit 16 bits.
constexpr int kMaxDatPoints = 16383;

// The line without its leading and trailing blanks (TABs are not removed by
// that step), then with every TAB replaced by a blank.
std::string ReduceDatLine(std::string_view line);

// Whether a reduced line is a comment: empty or beginning with "%".
bool IsDatComment(std::string_view reduced);

enum class DatLineKind {
    Comment,      // blank, or "%" after the leading blanks: skipped anywhere
    Significant,  // a legend, the count line or a point
    TooLong,      // longer than a line reader gives whole, and not a comment
};

// The kind of a line as the file holds it; cut says that the line reader
// gave only its beginning.
DatLineKind ClassifyDatLine(std::string_view line, bool cut);

// The items of a line: the runs of characters other than blank and TAB, as
// the reduced line split at blanks gives them; a line without any gives one
// empty item. The first items.size() items are stored; the result is the
// number of all items.
int SplitDatItems(std::string_view line, std::span<std::string_view> items);
