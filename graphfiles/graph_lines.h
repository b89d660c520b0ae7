#pragma once
// The logical lines of a graph file. Each physical line loses its leading
// and trailing blanks; a line that then ends with "&" is joined, without the
// "&", directly to the next trimmed physical line (no blank is put in at the
// joint), as long as the joined text ends with "&". A "&" on the last line,
// which asks for a line that does not exist, is dropped and the text read so
// far is the last logical line.
#include <string>
#include <string_view>
#include <vector>

// Joins physical lines as they are read, so that a graph file is run
// without being held whole. A logical line is kept up to kMaxLineBytes (the
// physical lines' own bound); a longer one is cut there, and Cut() says so.
class GraphLineJoiner {
public:
    // Adds the next physical line (cut: the reader gave only its
    // beginning); true when it completes a logical line, then in Line().
    bool Add(std::string_view physical, bool cut = false);
    // At the end of the file: true when a continuation was left open, its
    // text then in Line().
    bool Finish();

    const std::string& Line() const { return line_; }
    bool Cut() const { return lineCut_; }

private:
    bool Complete();

    std::string joined_, line_;
    bool cut_ = false, lineCut_ = false;
    bool continued_ = false;
};

// The logical lines of physical lines 1..n (element 0 unused).
std::vector<std::string> GraphLogicalLines(const std::vector<std::string>& physical);
