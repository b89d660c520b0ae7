#include "shell/inp_number.h"

#include "analysis/data_number.h"
#include "shell/trim_blanks.h"

std::optional<double> InpNumber(std::string_view text)
{
    return ParseDatNumber(TrimBlanks(text));
}
