#pragma once
// The formula definitions (FormulaDef) that the program compiles: five fields
// separated by "@": result name, variable names, parameter names, constants
// and the expression.
#include <string>
#include <string_view>

// A user inner function of the model: variable x and the function's
// parameter comma list.
inline std::string UserFunctionDefinition(std::string_view paramList, std::string_view formula)
{
    return "y@x@" + std::string(paramList) + "@ @" + std::string(formula);
}

// A formula row of the tabular input form, over the data point x, y, dx, dy.
inline std::string DataFormulaDefinition(std::string_view expression)
{
    return "y@x,y,dx,dy@ @ @" + std::string(expression);
}

// A function of a graph file, in x alone.
inline std::string GraphFunctionDefinition(std::string_view expression)
{
    return "y@x@ @ @" + std::string(expression);
}
