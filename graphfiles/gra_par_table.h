#pragma once
// The named parameters of one run of a graph file (PARAMETRI). A name has 1
// to 5 characters and begins with a letter; names are compared exactly
// (case-sensitive, never as parts of one another). Values are single
// precision, as the figure texts write them.
//
// A graph file may name many parameters: the table is hashed by name, so
// defining and finding a name take the same time however many there are.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct GraParTable {
    std::unordered_map<std::string, float> GraParValues;  // by name

    // The value of name, nothing when it is not defined.
    std::optional<float> Find(std::string_view name) const;
};

// One item "name = value". An item without "=", with an empty name, a name
// that does not begin with a letter or is longer than 5 characters, the
// name "x" (the variable of FUNZIONE), or a value that is not a number a
// float can hold is ignored. Defining a name again replaces its value.
void DefineParam(GraParTable& table, std::string_view item);

// The argument of PARAMETRI: items separated by commas.
void DefineParamList(GraParTable& table, std::string_view list);

// The value of an argument token (blanks around it ignored): a number, "x"
// (which counts as 0), or a parameter name with an optional leading "-".
// Nothing for an undefined name.
std::optional<double> GraphArgValue(const GraParTable& table, std::string_view token);

// A parameter's value as a FUNZIONE expression shows it: general numeric
// form with a point, up to 7 significant digits ("2", "0.5", "-1",
// "1.5E+20").
std::string GraphValueText(double value);

// The token replaced by its value text when it is a parameter name, with an
// optional leading "-" (numbers and "x" stay as they are); nothing for an
// undefined name.
std::optional<std::string> SubstParam(const GraParTable& table, std::string_view token);
