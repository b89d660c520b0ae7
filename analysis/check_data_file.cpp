#include "analysis/check_data_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "analysis/dat_format.h"
#include "analysis/data_number.h"
#include "analysis/file_lines.h"
#include "shell/err_flag.h"
#include "shell/path_words.h"

namespace {

constexpr const char* kCrLf = "\r\n";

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
        Add("***ERR. Linea " + std::to_string(line) + "; Dato " + std::to_string(item) + ": " + text + kCrLf +
            "   Dato NON numerico" + kCrLf);
    }

private:
    DataFileCheck& check_;
    int& errFlag_;
};

// Line 3: the declared count and whether the points carry x uncertainties.
void CheckCountLine(const std::string& reduced, int line, DataFileCheck& check, Listing& listing)
{
    std::vector<std::string> items;
    int n = 0;
    SplitWords(reduced, items, n);
    n = std::min(n, 2);
    check.HasDx = n == 2;
    for (int j = 1; j <= n; ++j) {
        const auto value = ParseDatNumber(items[j]);
        if (!value) {
            listing.NotNumeric(line, j, items[j]);
            continue;
        }
        if (j > 1)
            continue;
        // The count is a 16-bit number wherever it is kept; one that does not
        // fit is refused here instead of wrapping around.
        const double count = RoundHalfEven(*value);
        if (count < std::numeric_limits<std::int16_t>::min() || count > std::numeric_limits<std::int16_t>::max())
            listing.Add("***ERR. Linea " + std::to_string(line) + "; Dato 1: " + items[j] + kCrLf +
                        "   Numero Dati Dichiarati fuori dai limiti (-32768 .. 32767)" + kCrLf);
        else
            check.Declared = static_cast<int>(count);
    }
}

// Lines 4 onwards: one point each.
void CheckPointLine(const std::string& text, const std::string& reduced, int line, DataFileCheck& check,
                    Listing& listing)
{
    std::vector<std::string> items;
    int n = 0;
    SplitWords(reduced, items, n);
    const int expected = check.HasDx ? 4 : 3;
    if (n != expected) {
        // The count is written with a blank in its sign position.
        listing.Add("***ERR. Linea " + std::to_string(line) + ": " + text + kCrLf +
                    "   le linee Dati DEVONO contenere  " + std::to_string(expected) + " dati." + kCrLf);
        return;
    }
    bool allNumeric = true;
    for (int j = 1; j <= n; ++j) {
        if (!ParseDatNumber(items[j])) {
            listing.NotNumeric(line, j, items[j]);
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
    int k = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string reduced = ReduceDatLine(lines[i]);
        if (IsDatComment(reduced))
            continue;
        ++k;
        const int line = static_cast<int>(i);
        if (k == 3)
            CheckCountLine(reduced, line, check, listing);
        else if (k >= 4)
            CheckPointLine(lines[i], reduced, line, check, listing);
    }
    if (k < 5)
        listing.Add(std::string("***ERR. un File Dati DEVE Contenere almeno 5 Linee") + kCrLf);
    if (check.Valid < 2)
        listing.Add(std::string("***ERR. un File Dati DEVE Contenere almeno 2 Linee di Dati") + kCrLf);
    if (check.Valid > kMaxDatPoints)
        listing.Add("***ERR. un File Dati NON puo` Contenere piu` di " + std::to_string(kMaxDatPoints) +
                    " Linee di Dati" + kCrLf);
    return check;
}
