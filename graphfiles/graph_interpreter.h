#pragma once
// The interpreter of graph files: runs the logical lines of a graph file
// (graph_lines.h), in file order, on a graphics device whose graph has
// already been started, and lists every line it cannot execute.
//
// A graph file is outside input. Nothing in it may crash or hang the
// program: every argument is checked before it reaches the device, a
// drawing step that the device refuses (GraphError) or that would need a
// coordinate that is not finite (a logarithm of 0, an interval of length 0)
// makes that line an error of the listing, and the run goes on with the next
// line. A graph file may read data files but never writes a file or runs
// anything. The run keeps its own parameters and data; the data set and
// the compiled model of the program are not touched.
#include <optional>
#include <string>
#include <vector>

#include "platform/readable_file.h"

class VeltCls;

struct GraphRunResult {
    std::string Listing;  // the listed lines, each ending in CR LF
    bool ErrorsFound = false;
};

// Runs the logical lines on dev. Relative data-file names are taken from
// baseDir (the graph file's own directory; empty for the current one).
GraphRunResult RunGraphLines(VeltCls& dev, const std::vector<std::string>& logical, const std::string& baseDir);

// Runs the graph file on dev; relative data-file names are taken from the
// file's own directory. Nothing when the file is not a regular file that
// can be read; refusal, when given, tells why it could not be opened.
std::optional<GraphRunResult> RunGraphLinesOfFile(VeltCls& dev, const std::string& file,
                                                  ReadRefusal* refusal = nullptr);
