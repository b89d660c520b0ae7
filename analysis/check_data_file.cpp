#include "analysis/check_data_file.h"

#include <array>
#include <cstdint>
#include <limits>

#include "analysis/dat_format.h"
#include "formula/data_number.h"
#include "platform/file_lines.h"
#include "shell/error_listing.h"
#include "shell/read_refusal_text.h"
#include "state/err_flag.h"

namespace {

class Listing {
public:
    explicit Listing(int& errFlag) : errFlag_(errFlag) {}

    void Add(const std::string& text)
    {
        listing_.Add(text);
        errFlag_ = kErrFail;
    }

    void NotNumeric(int line, int item, std::string_view text)
    {
        Add("***ERR. Linea " + std::to_string(line) + "; Dato " + std::to_string(item) + ": " + std::string(text) +
            kDatLineEnd + "   Dato NON numerico" + kDatLineEnd);
    }

    std::string Text() const { return listing_.Text(); }

private:
    ErrorListing listing_{"***ERR. "};
    int& errFlag_;
};

// Line 3: the declared count and whether the points carry x uncertainties.
void CheckCountLine(int number, std::string_view line, DataFileCheck& check, Listing& listing)
{
    std::array<std::string_view, 2> items;
    const int n = std::min(SplitDatItems(line, items), 2);
    check.HasDx = n == 2;
    std::array<std::optional<double>, 2> values;
    for (int j = 0; j < n; ++j) {
        values[static_cast<std::size_t>(j)] = ParseDatNumber(items[static_cast<std::size_t>(j)]);
        if (!values[static_cast<std::size_t>(j)])
            listing.NotNumeric(number, j + 1, items[static_cast<std::size_t>(j)]);
    }
    if (!values[0])
        return;
    // The count is a 16-bit number wherever it is kept; one that does not
    // fit is refused here instead of wrapping around.
    const double count = RoundHalfEven(*values[0]);
    if (count < std::numeric_limits<std::int16_t>::min() || count > std::numeric_limits<std::int16_t>::max())
        listing.Add("***ERR. Linea " + std::to_string(number) + "; Dato 1: " + std::string(items[0]) + kDatLineEnd +
                    "   Numero Dati Dichiarati fuori dai limiti (-32768 .. 32767)" + kDatLineEnd);
    else
        check.Declared = static_cast<int>(count);
}

// Lines 4 onwards: one point each. line is the line as in the file.
void CheckPointLine(int number, std::string_view line, DataFileCheck& check, Listing& listing)
{
    std::array<std::string_view, 4> items;
    const int n = SplitDatItems(line, items);
    const int expected = check.HasDx ? 4 : 3;
    if (n != expected) {
        // The count is written with a blank in its sign position.
        listing.Add("***ERR. Linea " + std::to_string(number) + ": " + std::string(line) + kDatLineEnd +
                    "   le linee Dati DEVONO contenere  " + std::to_string(expected) + " dati." + kDatLineEnd);
        return;
    }
    bool allNumeric = true;
    for (int j = 0; j < n; ++j) {
        if (!IsDatNumber(items[static_cast<std::size_t>(j)])) {
            listing.NotNumeric(number, j + 1, items[static_cast<std::size_t>(j)]);
            allNumeric = false;
        }
    }
    if (allNumeric)
        ++check.Valid;
}

// Every line of the file; the number of significant lines.
long long CheckLines(FileLineReader& reader, DataFileCheck& check, Listing& listing)
{
    long long significant = 0;
    std::string_view line;
    while (reader.Next(line)) {
        const DatLineKind kind = ClassifyDatLine(line, reader.Cut());
        if (kind == DatLineKind::Comment)
            continue;
        ++significant;
        if (kind == DatLineKind::TooLong)
            listing.Add("***ERR. Linea " + std::to_string(reader.Number()) + ": piu` di " +
                        std::to_string(kMaxLineBytes) + " Caratteri" + kDatLineEnd);
        else if (significant == 3)
            CheckCountLine(reader.Number(), line, check, listing);
        else if (significant > 3)
            CheckPointLine(reader.Number(), line, check, listing);
    }
    return significant;
}

}  // namespace

DataFileCheck CheckDataFile(const std::string& file, int& errFlag)
{
    DataFileCheck check;
    errFlag = kErrOk;
    Listing listing(errFlag);
    FileLineReader reader(file);
    check.Identity = reader.File().Identity();
    const long long significant = CheckLines(reader, check, listing);
    const ReadRefusal refusal = reader.Failed() ? ReadRefusal::Failed : reader.File().Refusal();
    // A file that is not there has no lines. One that is there but cannot be
    // read, or not to its end, is listed for that reason: its lines were not
    // all counted.
    if (refusal != ReadRefusal::None && refusal != ReadRefusal::Missing) {
        listing.Add("***ERR. il File " + file + " " + ReadRefusalText(refusal) + kDatLineEnd);
    } else {
        if (significant < 5)
            listing.Add(std::string("***ERR. un File Dati DEVE Contenere almeno 5 Linee") + kDatLineEnd);
        if (check.Valid < 2)
            listing.Add(std::string("***ERR. un File Dati DEVE Contenere almeno 2 Linee di Dati") + kDatLineEnd);
        if (check.Valid > kMaxDatPoints)
            listing.Add("***ERR. un File Dati NON puo` Contenere piu` di " + std::to_string(kMaxDatPoints) +
                        " Linee di Dati" + kDatLineEnd);
    }
    check.ErrText = listing.Text();
    return check;
}
