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
//
// The items are gathered as the lines are read. Only the first ones are
// kept (the functions after the tenth are ignored); the others are counted,
// since their number alone tells whether the file's groups are whole.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class FunctionFileItems {
public:
    explicit FunctionFileItems(std::size_t kept) : kept_(kept) {}

    // The next line of the file; cut: the reader gave only its beginning.
    void Add(std::string_view line, bool cut);

    // The first items, at most the number kept.
    const std::vector<std::string>& Items() const { return items_; }
    // The number of all items.
    long long Count() const { return count_; }
    // Whether a line that makes up an item was too long to be read whole.
    bool Cut() const { return cut_; }

private:
    std::size_t kept_;
    std::vector<std::string> items_;
    std::string pending_;
    long long count_ = 0;
    bool cut_ = false;
};
