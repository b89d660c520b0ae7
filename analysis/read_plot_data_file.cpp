#include "analysis/read_plot_data_file.h"

#include "analysis/dat_format.h"
#include "analysis/oem_to_graph_text.h"
#include "formula/data_number.h"
#include "platform/file_lines.h"
#include "shell/read_refusal_text.h"
#include "shell/trim_blanks.h"
#include "state/data_set.h"
#include "state/err_flag.h"

namespace {

// The significant lines of the file, one after the other. A line too long
// to be read whole fails the reading and ends it: nothing after it can
// make the file good, and the rest of a huge file is not read.
class SignificantLines {
public:
    SignificantLines(const std::string& file, int& errFlag) : reader_(file), errFlag_(errFlag)
    {
        if (!reader_.IsOpen())
            errFlag_ = kErrFail;
    }

    ReadRefusal Refusal() const { return reader_.File().Refusal(); }

    bool Next(std::string_view& line)
    {
        while (!ended_ && reader_.Next(line)) {
            const DatLineKind kind = ClassifyDatLine(line, reader_.Cut());
            if (kind == DatLineKind::Significant)
                return true;
            if (kind == DatLineKind::TooLong) {
                errFlag_ = kErrFail;
                ended_ = true;
            }
        }
        return false;
    }

private:
    FileLineReader reader_;
    int& errFlag_;
    bool ended_ = false;
};

// The numbers after the count line, separated by blanks, TABs, commas or
// line ends. A line is read only when a number is asked for.
class FreeFormatNumbers {
public:
    explicit FreeFormatNumbers(SignificantLines& lines) : lines_(lines) {}

    // The next number; a missing or non-numeric one gives 0 and sets errFlag.
    double Next(int& errFlag)
    {
        std::size_t start = Skip(0, true);
        while (start == rest_.size()) {
            if (!lines_.Next(rest_)) {
                rest_ = {};
                errFlag = kErrFail;
                return 0.0;
            }
            start = Skip(0, true);
        }
        const std::size_t end = Skip(start, false);
        const auto value = ParseDatNumber(rest_.substr(start, end - start));
        rest_ = rest_.substr(end);
        if (!value)
            errFlag = kErrFail;
        return value.value_or(0.0);
    }

private:
    static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

    // The first place from pos on that is (separators false) or is not
    // (separators true) a separator; the end of the line when none is.
    std::size_t Skip(std::size_t pos, bool separators) const
    {
        while (pos < rest_.size() && IsSeparator(rest_[pos]) == separators)
            ++pos;
        return pos;
    }

    SignificantLines& lines_;
    std::string_view rest_;
};

// Line 3: the count before the first blank, or the whole line. A TAB counts
// as a blank here as it does in the checked reading; one at either end of the
// line is trimmed like a blank, so "3<TAB>" declares no x uncertainties.
int CountOfLine(std::string_view line, bool& hasDx, int& errFlag)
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

// A file that is not there, that the user may not read, or something that
// is no file, is named for what it is; a file that was read and failed is
// the file's fault.
std::string FaultWord(ReadRefusal refusal)
{
    return refusal == ReadRefusal::None ? "Errato" : ReadRefusalText(refusal);
}

}  // namespace

int ReadPlotDataFile(DataSet& data, const std::string& file, std::string* fault)
{
    int errFlag = kErrOk;
    SignificantLines lines(file, errFlag);
    if (fault)
        *fault = FaultWord(lines.Refusal());
    std::string_view line;
    const auto next = [&]() {
        if (lines.Next(line))
            return true;
        errFlag = kErrFail;
        return false;
    };
    if (next())
        data.DatLegX = OemToGraphText(std::string(line));
    if (next())
        data.DatLegY = OemToGraphText(std::string(line));
    data.DatHasDx = false;
    data.NDat = 0;
    if (next())
        data.NDat = CountOfLine(line, data.DatHasDx, errFlag);
    if (data.NDat == 0)
        return errFlag;

    ResizeDataArrays(data, data.NDat);
    FreeFormatNumbers numbers(lines);
    for (int i = 1; i <= data.NDat; ++i) {
        data.DatX[i] = numbers.Next(errFlag);
        data.DatY[i] = numbers.Next(errFlag);
        if (data.DatHasDx)
            data.DatDx[i] = numbers.Next(errFlag);
        data.DatDy[i] = numbers.Next(errFlag);
    }
    return errFlag;
}
