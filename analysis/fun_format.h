#pragma once
// The items of a function file: for each function its parameter comma list,
// its definition in x and its description, one item after the other.
//
// Lines are trimmed of blanks; an empty line and one that starts with "%" or
// "#" is a comment wherever it stands. A line with an "&" continues: the text
// before the "&" (a blank before it kept) is joined, without a blank, to the
// next significant line, and whatever follows the "&" on its line is not
// read. An item therefore never holds an "&": one written inside a
// description joins it to the next item and shifts the items after it. A
// continuation still open at the end of the file gives no item.
#include <string>
#include <vector>

// lines are 1-based as ReadFileLines gives them (element 0 unused).
std::vector<std::string> FunctionFileItems(const std::vector<std::string>& lines);
