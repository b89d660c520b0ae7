#pragma once
#include <optional>
#include <string>
#include <vector>

// The whole file as lines 1..n (element 0 left empty, so size() is n + 1).
// A line ends with CR LF or with LF alone; a CR that is not followed by LF
// stays inside its line. The piece after the last line end is a further
// line when it is not empty. A file that cannot be read yields no lines.
std::vector<std::string> ReadFileLines(const std::string& file);

// The same division of text that is already in memory.
std::vector<std::string> SplitFileLines(const std::string& text);

// The lines of file as ReadFileLines gives them, or nothing when it is not a
// regular file that can be read.
std::optional<std::vector<std::string>> TryReadFileLines(const std::string& file);
