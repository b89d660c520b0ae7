#include "analysis/check_data_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "analysis/dat_format.h"
#include "formula/data_number.h"
#include "platform/file_lines.h"
#include "state/err_flag.h"

namespace {

class Listing {
public:
    Listing(DataFileCheck& check, int& errFlag) : check_(check), errFlag_(errFlag) {}

    void Add(const std::string& text)
    {
        check_.ErrText += text;
        errFlag_ = kErrFail;
    }

    void NotNumeric(int line, int item, const std::string& text)
    {
        Add("***ERR. Linea " + std::to_string(line) + "; Dato " + std::to_string(item) + ": " + text + kDatLineEnd +
            "   Dato NON numerico" + kDatLineEnd);
    }

private:
    DataFileCheck& check_;
    int& errFlag_;
};

// Line 3: the declared count and whether the points carry x uncertainties.
void CheckCountLine(const DatLine& line, DataFileCheck& check, Listing& listing)
{
    std::vector<DatItem> items = DatItems(line.Reduced);
    items.resize(std::min<std::size_t>(items.size(), 2));
    check.HasDx = items.size() == 2;
    for (std::size_t j = 0; j < items.size(); ++j) {
        if (!items[j].Value)
            listing.NotNumeric(line.Number, static_cast<int>(j) + 1, items[j].Text);
    }
    if (!items[0].Value)
        return;
    // The count is a 16-bit number wherever it is kept; one that does not
    // fit is refused here instead of wrapping around.
    const double count = RoundHalfEven(*items[0].Value);
    if (count < std::numeric_limits<std::int16_t>::min() || count > std::numeric_limits<std::int16_t>::max())
        listing.Add("***ERR. Linea " + std::to_string(line.Number) + "; Dato 1: " + items[0].Text + kDatLineEnd +
                    "   Numero Dati Dichiarati fuori dai limiti (-32768 .. 32767)" + kDatLineEnd);
    else
        check.Declared = static_cast<int>(count);
}

// Lines 4 onwards: one point each. text is the line as in the file.
void CheckPointLine(const DatLine& line, const std::string& text, DataFileCheck& check, Listing& listing)
{
    const std::vector<DatItem> items = DatItems(line.Reduced);
    const std::size_t expected = check.HasDx ? 4 : 3;
    if (items.size() != expected) {
        // The count is written with a blank in its sign position.
        listing.Add("***ERR. Linea " + std::to_string(line.Number) + ": " + text + kDatLineEnd +
                    "   le linee Dati DEVONO contenere  " + std::to_string(expected) + " dati." + kDatLineEnd);
        return;
    }
    bool allNumeric = true;
    for (std::size_t j = 0; j < items.size(); ++j) {
        if (!items[j].Value) {
            listing.NotNumeric(line.Number, static_cast<int>(j) + 1, items[j].Text);
            allNumeric = false;
        }
    }
    if (allNumeric)
        ++check.Valid;
}

}  // namespace

DataFileCheck CheckDataFile(const std::string& file, int& errFlag)
{
    DataFileCheck check;
    errFlag = kErrOk;
    Listing listing(check, errFlag);
    const std::vector<std::string> lines = ReadFileLines(file);
    const std::vector<DatLine> significant = SignificantDatLines(lines);
    for (std::size_t k = 3; k <= significant.size(); ++k) {
        const DatLine& line = significant[k - 1];
        if (k == 3)
            CheckCountLine(line, check, listing);
        else
            CheckPointLine(line, lines[static_cast<std::size_t>(line.Number)], check, listing);
    }
    if (significant.size() < 5)
        listing.Add(std::string("***ERR. un File Dati DEVE Contenere almeno 5 Linee") + kDatLineEnd);
    if (check.Valid < 2)
        listing.Add(std::string("***ERR. un File Dati DEVE Contenere almeno 2 Linee di Dati") + kDatLineEnd);
    if (check.Valid > kMaxDatPoints)
        listing.Add("***ERR. un File Dati NON puo` Contenere piu` di " + std::to_string(kMaxDatPoints) +
                    " Linee di Dati" + kDatLineEnd);
    return check;
}
