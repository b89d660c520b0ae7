/*
 * Rewrites a FUNZIONE expression by scanning the blank-free text word by word. Any non-letter is
 * copied as it is. A word starts at a letter and runs up to "(" or one of the EndsWord marks.
 * Function names and exponent marks are copied, and every other word goes through SubstParam.
 */
#include "graphfiles/rewrite_fun_expr.h"

#include <cctype>

namespace {

bool IsLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool EndsWord(char c)
{
    return std::string_view(")^*/-+,").find(c) != std::string_view::npos;
}

// Whether an "E" or "e" at position i of text is the exponent mark of a
// number: it follows digits (with an optional point) that are not the end of
// a name.
bool IsExponentMark(std::string_view text, std::size_t i)
{
    if ((text[i] != 'E' && text[i] != 'e') || i == 0)
        return false;
    std::size_t j = i;
    while (j > 0 && (IsDigit(text[j - 1]) || text[j - 1] == '.'))
        --j;
    // With no digits before it, or only a single ".", the E begins an ordinary word.
    if (j == i || (j == i - 1 && text[j] == '.'))
        return false;
    // Digits right after "_" belong to a name, so in "_1E3" the word E3 is looked up as a
    // parameter.
    return j == 0 || !(IsLetter(text[j - 1]) || text[j - 1] == '_');
}

}  // namespace

std::string RewriteFunExpr(const GraParTable& table, std::string_view expr)
{
    std::string text;
    for (char c : expr)
        if (c != ' ')
            text += c;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (!IsLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '(' && !EndsWord(text[end]))
            ++end;
        const std::string_view word = std::string_view(text).substr(i, end - i);
        if (end < text.size() && text[end] == '(') {
            out += word;
        } else if (IsExponentMark(text, i)) {
            out += word;
        } else {
            const auto value = SubstParam(table, word);
            const std::string replaced = value ? *value : std::string(word);
            // A negative value is wrapped, so x^p with p = -2 becomes x^(-2) and not x^-2.
            out += !replaced.empty() && replaced.front() == '-' ? "(" + replaced + ")" : replaced;
        }
        i = end;
    }
    return out;
}
