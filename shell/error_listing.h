#pragma once
// An error listing of bounded size. A file of a million bad lines would make
// a listing of tens of megabytes that no one reads and that the output
// window cannot hold; the listing keeps its first errors whole, counts the
// others, and ends with one line that says how many more there were.
#include <string>
#include <string_view>

class ErrorListing {
public:
    // The most lines a listing holds before its closing line.
    static constexpr int kMaxLines = 300;

    // moreLinePrefix starts the closing line, in the listing's own style.
    explicit ErrorListing(std::string moreLinePrefix) : prefix_(std::move(moreLinePrefix)) {}

    // One error: its lines, each ending CR LF. Listed while the listing has
    // room for all of its lines, counted otherwise.
    void Add(std::string_view lines);

    // The listing, with the closing line when errors were left out; empty
    // when no error was added.
    std::string Text() const;

    bool Empty() const { return listed_ == 0 && unlisted_ == 0; }

private:
    std::string prefix_;
    std::string text_;
    int lines_ = 0;
    int listed_ = 0;
    long long unlisted_ = 0;
};

// A listing made in one piece (the compiler's log of a function file) cut
// to ErrorListing::kMaxLines lines. The closing line counts the errors among
// the lines left out: the lines that say "ERR".
std::string CapListingLines(const std::string& text, std::string_view moreLinePrefix);
