#include "analysis/write_data_file.h"

#include <vector>

#include "analysis/dat_format.h"
#include "shell/number_picture.h"
#include "state/data_set.h"

namespace {

// A number in its 14-character field " d.dddddE+xx ". A number whose form is
// longer than the field (a negative one with a three-digit exponent) would
// become asterisks: it is written in full instead, in the same form with its
// blanks around it, which widens only its own line and reads back the same.
std::string Field(double v)
{
    std::string field = FmtNumField(v, " ##.#####^^^^ ");
    if (field.find('*') == std::string::npos)
        return field;
    std::string full = FmtSigned(v, "#.00000E+00");
    if (full.front() != ' ')
        full.insert(0, " ");
    return full + " ";
}

// A legend line that a reader would take for a comment (empty, blanks only,
// or beginning with "%") would shift every line after it. Such a legend is
// written behind a TAB: the reduced line then begins with a blank and stays
// significant, and the legend reads back with that one invisible TAB in
// front, which a further save keeps as it is.
std::string LegendLine(const std::string& legend)
{
    return IsDatComment(ReduceDatLine(legend)) ? "\t" + legend : legend;
}

double At(const std::vector<double>& v, int i)
{
    return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

}  // namespace

std::string DataFileText(const DataSet& data)
{
    std::string text = LegendLine(data.DatLegX) + kDatLineEnd + LegendLine(data.DatLegY) + kDatLineEnd;
    text += " " + std::to_string(data.NDat) + (data.DatHasDx ? " 1" : "") + kDatLineEnd;
    for (int i = 1; i <= data.NDat; ++i) {
        text += Field(At(data.DatX, i)) + Field(At(data.DatY, i));
        if (data.DatHasDx)
            text += Field(At(data.DatDx, i));
        text += Field(At(data.DatDy, i)) + kDatLineEnd;
    }
    return text;
}

DataFileWrite WriteDataFile(const std::string& file, const DataSet& data, FileWriteReport* report)
{
    return WriteFileBytes(file, DataFileText(data), report);
}
