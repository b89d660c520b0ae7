/*
 * Trims surrounding blanks, then parses the rest with ParseDatNumber.
 */
#include "shell/inp_number.h"

#include "formula/data_number.h"
#include "shell/trim_blanks.h"

std::optional<double> InpNumber(std::string_view text)
{
    return ParseDatNumber(TrimBlanks(text));
}
