#include "analysis/read_plot_data_file.h"

#include <vector>

#include "analysis/dat_format.h"
#include "analysis/oem_to_graph_text.h"
#include "formula/data_number.h"
#include "platform/file_lines.h"
#include "shell/trim_blanks.h"
#include "state/run_state.h"

namespace {

// The numbers after the count line, separated by blanks, TABs, commas or
// line ends.
class FreeFormatNumbers {
public:
    FreeFormatNumbers(const std::vector<std::string>& lines, std::size_t first)
    {
        for (std::size_t i = first; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            std::size_t pos = 0;
            while (pos < line.size()) {
                const std::size_t start = line.find_first_not_of(kSeparators, pos);
                if (start == std::string::npos)
                    break;
                const std::size_t end = line.find_first_of(kSeparators, start);
                tokens_.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
                pos = end == std::string::npos ? line.size() : end;
            }
        }
    }

    // The next number; a missing or non-numeric one gives 0 and sets ErrFlag.
    double Next(int& errFlag)
    {
        if (next_ == tokens_.size()) {
            errFlag = kErrFail;
            return 0.0;
        }
        const auto value = ParseDatNumber(tokens_[next_++]);
        if (!value)
            errFlag = kErrFail;
        return value.value_or(0.0);
    }

private:
    static constexpr const char* kSeparators = " \t,\r";
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;
};

// Line 3: the count before the first blank, or the whole line. A TAB counts
// as a blank here as it does in the checked reading; one at either end of the
// line is trimmed like a blank, so "3<TAB>" declares no x uncertainties.
int CountOfLine(const std::string& line, bool& hasDx, int& errFlag)
{
    const std::string text = TrimBlanks(ReduceDatLine(line));
    const auto blank = text.find(' ');
    hasDx = blank != std::string::npos;
    const auto value = ParseDatNumber(hasDx ? text.substr(0, blank) : text);
    if (!value) {
        errFlag = kErrFail;
        return 0;
    }
    const double count = RoundHalfEven(*value);
    // A count the data set cannot hold is a failure, not an array size.
    if (count < 0 || count > kMaxDatPoints) {
        errFlag = kErrFail;
        return 0;
    }
    return static_cast<int>(count);
}

}  // namespace

void ReadPlotDataFile(RunState& state, const std::string& file)
{
    DataSet& data = state.Data;
    state.ErrFlag = kErrOk;
    // A file that cannot be opened has no lines: every step below fails.
    const std::vector<std::string> lines = ReadFileLines(file);

    const auto line = [&](std::size_t i) -> const std::string* {
        if (i < lines.size())
            return &lines[i];
        state.ErrFlag = kErrFail;
        return nullptr;
    };
    if (const std::string* legX = line(1))
        data.DatLegX = OemToGraphText(*legX);
    if (const std::string* legY = line(2))
        data.DatLegY = OemToGraphText(*legY);
    data.DatHasDx = false;
    data.NDat = 0;
    if (const std::string* count = line(3))
        data.NDat = CountOfLine(*count, data.DatHasDx, state.ErrFlag);
    if (data.NDat == 0)
        return;

    ResizeDataArrays(data, data.NDat);
    FreeFormatNumbers numbers(lines, 4);
    for (int i = 1; i <= data.NDat; ++i) {
        data.DatX[i] = numbers.Next(state.ErrFlag);
        data.DatY[i] = numbers.Next(state.ErrFlag);
        if (data.DatHasDx)
            data.DatDx[i] = numbers.Next(state.ErrFlag);
        data.DatDy[i] = numbers.Next(state.ErrFlag);
    }
    state.DatOk = true;
    ResizeModelCurve(state.Curve, data.NDat);
}
