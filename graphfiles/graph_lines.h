#pragma once
// The logical lines of a graph file. Each physical line loses its leading
// and trailing blanks; a line that then ends with "&" is joined, without the
// "&", directly to the next trimmed physical line (no blank is put in at the
// joint), as long as the joined text ends with "&".
#include <string>
#include <vector>

// The logical lines of physical lines 1..n (element 0 unused, as
// ReadFileLines gives them). A "&" on the last line, which asks for a line
// that does not exist, is dropped and the text read so far is the last
// logical line.
std::vector<std::string> GraphLogicalLines(const std::vector<std::string>& physical);
