/*
 * Parses PARAMETRI items into the name-to-float table and resolves argument tokens against it.
 * DefineParamList splits the list at every comma and hands each piece to DefineParam, which drops
 * any malformed item without notice. GraphArgValue and SubstParam both try a number first, then
 * "x", then a name with an optional minus.
 */
#include "graphfiles/gra_par_table.h"

#include <cctype>
#include <cmath>
#include <charconv>

#include "formula/data_number.h"
#include "shell/trim_blanks.h"

namespace {

constexpr std::size_t kMaxNameLength = 5;

bool IsValidName(std::string_view name)
{
    // Only the first character must be a letter and only the exact name "x" is refused, so "x1" is
    // accepted.
    return !name.empty() && name.size() <= kMaxNameLength &&
           std::isalpha(static_cast<unsigned char>(name.front())) && name != "x";
}

// A parameter name with its optional leading "-": the name and the sign.
struct SignedName {
    std::string_view Name;
    bool Negative = false;
};

SignedName SplitSign(std::string_view token)
{
    if (!token.empty() && token.front() == '-')
        return {token.substr(1), true};
    return {token, false};
}

}  // namespace

std::optional<float> GraParTable::Find(std::string_view name) const
{
    const auto found = GraParValues.find(std::string(name));
    if (found == GraParValues.end())
        return std::nullopt;
    return found->second;
}

void DefineParam(GraParTable& table, std::string_view item)
{
    const std::string text = TrimBlanks(item);
    // Everything after the first "=" becomes the value text, so a second "=" goes to
    // ParseDatNumber as part of the value.
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return;
    const std::string name = TrimBlanks(std::string_view(text).substr(0, equals));
    const auto value = ParseDatNumber(TrimBlanks(std::string_view(text).substr(equals + 1)));
    if (!IsValidName(name) || !value)
        return;
    const auto single = static_cast<float>(*value);
    // A value beyond single precision would reach the device as infinity.
    if (!std::isfinite(single))
        return;
    table.GraParValues.insert_or_assign(name, single);
}

void DefineParamList(GraParTable& table, std::string_view list)
{
    std::size_t start = 0;
    while (true) {
        const auto comma = list.find(',', start);
        // An empty piece, such as between adjacent commas or after a trailing one, reaches
        // DefineParam and is ignored there for want of "=".
        DefineParam(table, list.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                              : comma - start));
        if (comma == std::string_view::npos)
            return;
        start = comma + 1;
    }
}

std::optional<double> GraphArgValue(const GraParTable& table, std::string_view token)
{
    const std::string text = TrimBlanks(token);
    if (const auto number = ParseDatNumber(text))
        return number;
    // "x" counts as 0 for numeric arguments; SubstParam instead keeps it as written so FUNZIONE
    // still sees its variable.
    if (text == "x")
        return 0.0;
    const SignedName name = SplitSign(text);
    const auto value = table.Find(name.Name);
    if (!value)
        return std::nullopt;
    return name.Negative ? -static_cast<double>(*value) : static_cast<double>(*value);
}

std::string GraphValueText(double value)
{
    // to_chars writes a point whatever the locale.
    char text[32];
    // Seven digits match the float precision of stored values, so a stored 0.1f prints back as
    // "0.1".
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr;
    std::string result(text, end);
    for (char& c : result)
        if (c == 'e')
            c = 'E';
    return result;
}

std::optional<std::string> SubstParam(const GraParTable& table, std::string_view token)
{
    const std::string text = TrimBlanks(token);
    // A number keeps its own spelling, so "1.50" is not rewritten as "1.5".
    if (ParseDatNumber(text) || text == "x")
        return text;
    const SignedName name = SplitSign(text);
    const auto value = table.Find(name.Name);
    if (!value)
        return std::nullopt;
    return GraphValueText(name.Negative ? -static_cast<double>(*value) : static_cast<double>(*value));
}
