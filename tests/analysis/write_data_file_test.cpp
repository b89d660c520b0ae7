/*
 * Tests the writing of data files. DataFileText formats a DataSet as two legend lines, a count
 * line and one line per point of E-format numbers ending in CRLF. WriteDataFile saves that text
 * and reports a bad name or a target that is no regular file. The round trip writes a set, checks
 * the file with CheckDataFile and reads it back with ReadDataFile. Values are compared to six
 * significant digits, which is all the text keeps.
 */
#include "analysis/write_data_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/check_data_file.h"
#include "analysis/read_data_file.h"
#include "state/run_state.h"

namespace {

// Each list gets the unused element 0 in front; an empty dx list means the set has no x
// uncertainties.
DataSet Points(std::vector<double> x, std::vector<double> y, std::vector<double> dy, std::vector<double> dx = {})
{
    DataSet d;
    d.NDat = static_cast<int>(x.size());
    d.DatHasDx = !dx.empty();
    d.DatX = {0};
    d.DatX.insert(d.DatX.end(), x.begin(), x.end());
    d.DatY = {0};
    d.DatY.insert(d.DatY.end(), y.begin(), y.end());
    d.DatDy = {0};
    d.DatDy.insert(d.DatDy.end(), dy.begin(), dy.end());
    d.DatDx = {0};
    d.DatDx.insert(d.DatDx.end(), dx.begin(), dx.end());
    return d;
}

std::filesystem::path TempFile(const std::string& name)
{
    return std::filesystem::temp_directory_path() / name;
}

TEST(DataFileText, FormatOfTheProgramsFiles)
{
    DataSet d = Points({123.4567, -1}, {0, 1e-100}, {0.5, 2e5}, {1, 2});
    d.DatLegX = "t [\\\\ms]";
    d.DatLegY = "  V";
    // Fields are 13 characters with six significant digits, in the order x, y, dx, dy, and each
    // line ends in a space before CRLF.
    EXPECT_EQ(DataFileText(d),
              "t [\\\\ms]\r\n"
              "  V\r\n"
              " 2 1\r\n"
              "  1.23457E+02   0.00000E+00   1.00000E+00   5.00000E-01 \r\n"
              " -1.00000E+00  1.00000E-100   2.00000E+00   2.00000E+05 \r\n");
}

TEST(DataFileText, NumberTooLongForItsFieldIsWrittenInFull)
{
    const DataSet d = Points({-1.234567e-100, 1}, {-5e200, 2}, {1, 1});
    const std::string text = DataFileText(d);
    // A three-digit exponent widens its field by one character instead of filling it with
    // asterisks.
    EXPECT_NE(text.find(" -1.23457E-100  -5.00000E+200   1.00000E+00 \r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('*'), std::string::npos);
}

TEST(DataFileText, LegendThatWouldReadAsACommentStaysALine)
{
    // An empty, blank or %-led legend would read back as a blank or comment line, so it is written
    // after a tab.
    for (const char* legend : {"", "   ", "%x", "  % x"}) {
        DataSet d = Points({1, 2}, {1, 2}, {1, 1});
        d.DatLegX = legend;
        d.DatLegY = "y";
        // legend size + 3 covers the tab, the legend and \r\n.
        EXPECT_EQ(DataFileText(d).substr(0, std::string(legend).size() + 3), std::string("\t") + legend + "\r\n");
    }
}

// Saves d, checks and reads the file back into a fresh run state.
RunState SavedAndRead(const DataSet& d, const std::string& name)
{
    const auto path = TempFile(name);
    EXPECT_EQ(WriteDataFile(path.string(), d), DataFileWrite::Ok);
    int errFlag = 0;
    const DataFileCheck check = CheckDataFile(path.string(), errFlag);
    EXPECT_EQ(errFlag, 0) << check.ErrText;
    // Declared equals Valid when every counted point was found readable.
    EXPECT_EQ(check.Declared, check.Valid);
    RunState state;
    EXPECT_TRUE(ReadDataFile(state, path.string(), check));
    std::filesystem::remove(path);
    return state;
}

void ExpectSixDigits(const std::vector<double>& read, const std::vector<double>& saved)
{
    ASSERT_EQ(read.size(), saved.size());
    for (std::size_t i = 1; i < saved.size(); ++i)
        EXPECT_LE(std::abs(read[i] - saved[i]), 5e-6 * std::abs(saved[i])) << i << ": " << saved[i];
}

TEST(WriteDataFile, SavedAndReadBackGivesTheSameDataSet)
{
    DataSet d = Points({1.0 / 3, -2.718281828, 6.02214076e23, -1.234567e-100},
                       {0, 1e300, -9.999996e-5, 42}, {0.1, 1e-300, 7.77777777, 1},
                       {0.25, 1.5e-7, -3.14159265, 2});
    d.DatLegX = "  Tempo \\\\m";
    d.DatLegY = "V^2 #1";
    const RunState state = SavedAndRead(d, "torvan_roundtrip_dx.dat");
    EXPECT_EQ(state.Data.DatLegX, d.DatLegX);
    EXPECT_EQ(state.Data.DatLegY, d.DatLegY);
    EXPECT_TRUE(state.Data.DatHasDx);
    EXPECT_EQ(state.Data.NDat, 4);
    ExpectSixDigits(state.Data.DatX, d.DatX);
    ExpectSixDigits(state.Data.DatY, d.DatY);
    ExpectSixDigits(state.Data.DatDx, d.DatDx);
    ExpectSixDigits(state.Data.DatDy, d.DatDy);

    DataSet noDx = Points({1, 2, 3}, {4, 5, 6}, {0.1, 0.2, 0.3});
    // A % legend and an empty one come back with the tab in front, so they differ from what was
    // saved.
    noDx.DatLegX = "%";
    noDx.DatLegY = "";
    const RunState plain = SavedAndRead(noDx, "torvan_roundtrip.dat");
    EXPECT_FALSE(plain.Data.DatHasDx);
    EXPECT_EQ(plain.Data.DatLegX, "\t%");
    EXPECT_EQ(plain.Data.DatLegY, "\t");
    ExpectSixDigits(plain.Data.DatDy, noDx.DatDy);
}

TEST(WriteDataFile, FailuresAreReported)
{
    const DataSet d = Points({1, 2}, {1, 2}, {1, 1});
    // A file inside a directory that does not exist gives BadName.
    EXPECT_EQ(WriteDataFile((TempFile("torvan_no_such_dir") / "x.dat").string(), d), DataFileWrite::BadName);
    // A device is never replaced by a data file.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(WriteDataFile("/dev/full", d), DataFileWrite::NotRegular);
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
}

}  // namespace
