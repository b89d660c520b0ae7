/*
 * Resets a form descriptor to its defaults before setting the header, then appends rows after the
 * unused element 0.
 */
#include "state/inp_desc.h"

#include <utility>

void NewInpDesc(InpDesc& desc, InpPurposeCode purpose, const std::string& caption, int rows, int cols)
{
    desc = InpDesc{};
    desc.InpPurpose = purpose;
    desc.InpCaption = caption;
    desc.InpRows = rows;
    desc.InpCols = cols;
}

void AddInpRow(InpDesc& desc, InpRowDesc row)
{
    desc.Rows.push_back(std::move(row));
}
