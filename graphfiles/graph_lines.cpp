/*
 * Folds trimmed physical lines into logical lines. Add appends each trimmed line to joined_,
 * capped at kMaxLineBytes, and while the joined text ends in "&" it strips that mark and waits for
 * the next line; otherwise Complete moves the text into line_. Finish closes a continuation left
 * open at the end, and GraphLogicalLines drives one joiner over a whole vector.
 */
#include "graphfiles/graph_lines.h"

#include "platform/file_lines.h"
#include "shell/trim_blanks.h"

bool GraphLineJoiner::Add(std::string_view physical, bool cut)
{
    const std::string trimmed = TrimBlanks(physical);
    // room is what is still free under the cap; the min stops the subtraction from wrapping,
    // giving 0 when joined_ already holds kMaxLineBytes.
    const std::size_t room = kMaxLineBytes - std::min(joined_.size(), kMaxLineBytes);
    cut_ = cut_ || cut || trimmed.size() > room;
    joined_.append(trimmed, 0, room);
    // A cut line's end was not read: it asks for no continuation.
    continued_ = !cut && !joined_.empty() && joined_.back() == '&';
    if (continued_) {
        joined_.pop_back();
        return false;
    }
    return Complete();
}

bool GraphLineJoiner::Finish()
{
    if (!continued_)
        return false;
    continued_ = false;
    return Complete();
}

bool GraphLineJoiner::Complete()
{
    line_.swap(joined_);
    joined_.clear();
    lineCut_ = cut_;
    cut_ = false;
    return true;
}

std::vector<std::string> GraphLogicalLines(const std::vector<std::string>& physical)
{
    std::vector<std::string> logical;
    GraphLineJoiner joiner;
    for (std::size_t i = 1; i < physical.size(); ++i)
        if (joiner.Add(physical[i]))
            logical.push_back(joiner.Line());
    if (joiner.Finish())
        logical.push_back(joiner.Line());
    return logical;
}
