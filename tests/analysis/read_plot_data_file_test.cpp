/*
 * Tests that ReadPlotDataFile fills a DataSet from a plot data file. Such a file holds two legend
 * lines, a count line and then the numbers of each point, and the reader stores them from index 1
 * with index 0 kept at zero. Each test starts from WithData, a set that already holds two points,
 * legends and the x-uncertainty flag, so the checks can tell what a read replaces from what it
 * leaves. Inputs are fixture files, texts written into a fresh directory, and special paths whose
 * fault text comes back through an optional third argument.
 */
#include "analysis/read_plot_data_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "state/data_set.h"
#include "state/err_flag.h"
#include "support/fresh_dir.h"

namespace {

// Path of a file in the directory named by the TORVAN_TEST_DATA macro.
std::string Fixture(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/" + name;
}

// A data set of two points, as a read command leaves it.
DataSet WithData()
{
    DataSet data;
    data.NDat = 2;
    // The arrays hold NDat+1 elements because index 0 is unused, so two points take three slots.
    data.DatX = {0, 1, 2};
    data.DatLegX = "old x";
    data.DatLegY = "old y";
    // Set true so that a read which finds no x uncertainties has to clear it.
    data.DatHasDx = true;
    return data;
}

TEST(ReadPlotDataFile, FreeFormatNumbersWithXUncertainties)
{
    DataSet d = WithData();
    EXPECT_EQ(ReadPlotDataFile(d, Fixture("plot_with_dx.dat")), kErrOk);
    EXPECT_EQ(d.DatLegX, "X leg");
    EXPECT_EQ(d.DatLegY, "Y \\\\m");
    EXPECT_TRUE(d.DatHasDx);
    EXPECT_EQ(d.NDat, 3);
    EXPECT_EQ(d.DatX, (std::vector<double>{0, 1, 3, 5}));
    EXPECT_EQ(d.DatY, (std::vector<double>{0, 2, 4, 6}));
    EXPECT_EQ(d.DatDx, (std::vector<double>{0, 0.1, 0.3, 0.5}));
    EXPECT_EQ(d.DatDy, (std::vector<double>{0, 0.2, 0.4, 0.6}));
}

// Three numbers per point here, so y and dy each get NDat+1 = 3 entries, and the flag set by
// WithData is cleared.
TEST(ReadPlotDataFile, TabAfterTheCountDeclaresNoXUncertainties)
{
    DataSet d = WithData();
    EXPECT_EQ(ReadPlotDataFile(d, Fixture("plot_count_tab.dat")), kErrOk);
    EXPECT_FALSE(d.DatHasDx);
    EXPECT_EQ(d.NDat, 2);
    EXPECT_EQ(d.DatY, (std::vector<double>{0, 2, 5}));
    EXPECT_EQ(d.DatDy, (std::vector<double>{0, 3, 6}));
}

// Comment and blank lines are skipped as in every data file; the count is
// trusted, and a number missing or not a number fails the reading.
TEST(ReadPlotDataFile, CommentsSkippedAndEveryNumberOfTheCountRequired)
{
    // x is the whole expected DatX, element 0 included; on failure it shows how far the arrays
    // were resized and filled before the reading stopped.
    struct Case {
        const char* name;
        std::string text;
        int err;
        std::vector<double> x;  // element 0 included
    };
    // CRLF or LF ends and spaces or commas all work, and numbers beyond the count are ignored. A
    // missing, non-numeric or too large count (16384) fails with DatX untouched. A short list
    // fails after the arrays were already resized: count 3 with one point gives {0, 1, 0, 0}.
    const std::vector<Case> cases = {
        {"comments", "% c\r\nx\r\n\r\ny\r\n% n\r\n2\r\n1 2 3\r\n% p\r\n\r\n4 5 6\r\n", kErrOk, {0, 1, 4}},
        {"commas", "x\ny\n2\n1,2,3,4,5,6\n", kErrOk, {0, 1, 4}},
        {"more present than counted", "x\ny\n1\n1 2 3\n4 5 6\n", kErrOk, {0, 1}},
        {"a comment line among the numbers", "x\ny\n2\n1 2\n%\n3 4 5 6\n", kErrOk, {0, 1, 4}},
        {"fewer present", "x\ny\n3\n1 2 3\n", kErrFail, {0, 1, 0, 0}},
        {"not a number", "x\ny\n2\n2 abc .1\n4 5 6\n", kErrFail, {0, 2, 4}},
        {"no count", "% solo\r\nx\r\ny\r\n", kErrFail, {0, 1, 2}},
        {"count not a number", "x\ny\nmolti\n1 2 3\n", kErrFail, {0, 1, 2}},
        {"count too large", "x\ny\n16384\n1 2 3\n", kErrFail, {0, 1, 2}},
    };
    // Each case writes its text to a file named after the case, so a failure message points at its
    // input.
    const auto dir = FreshTestDir("plot_data_");
    for (const Case& c : cases) {
        const auto file = (dir / c.name).string();
        // Binary mode puts the bytes in the file exactly as in the text, \r\n included.
        std::ofstream(file, std::ios::binary) << c.text;
        DataSet d = WithData();
        EXPECT_EQ(ReadPlotDataFile(d, file), c.err) << c.name;
        EXPECT_EQ(d.DatX, c.x) << c.name;
    }
}

TEST(ReadPlotDataFile, MissingFileOrNoPointsLeavesTheArrays)
{
    // All three set NDat to 0 and clear DatHasDx but keep DatX's old contents; only the file with
    // zero points counts as success.
    for (const char* name : {"no_such_file.dat", "plot_zero.dat", "count_too_big.dat"}) {
        DataSet d = WithData();
        const int err = ReadPlotDataFile(d, Fixture(name));
        EXPECT_EQ(d.NDat, 0) << name;
        EXPECT_EQ(d.DatX, (std::vector<double>{0, 1, 2})) << name;
        EXPECT_FALSE(d.DatHasDx) << name;
        EXPECT_EQ(err, std::string(name) == "plot_zero.dat" ? kErrOk : kErrFail) << name;
    }
    // Only for the missing file are the legends also checked: they keep their old text.
    DataSet d = WithData();
    ReadPlotDataFile(d, Fixture("no_such_file.dat"));
    EXPECT_EQ(d.DatLegX, "old x");
    EXPECT_EQ(d.DatLegY, "old y");
}

// The data commands of graph files name what keeps a file from being read:
// a missing file or something that is no file is not a faulty data file.
TEST(ReadPlotDataFile, FaultNamesWhatStandsAtTheName)
{
    const auto dir = FreshTestDir("plot_");
    const std::string fifo = (dir / "fifo.dat").string();
    // A named pipe exists at the path but is no regular file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string empty = (dir / "vuoto.dat").string();
    std::ofstream(empty, std::ios::binary) << "% solo un commento\r\n";
    // A FIFO, a directory and the /dev/null device share one fault text, a missing path has its
    // own, and a regular file holding only a comment gets a third.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fifo, "NON e` un File Regolare"},
        {dir.string(), "NON e` un File Regolare"},
        {"/dev/null", "NON e` un File Regolare"},
        {Fixture("no_such_file.dat"), "NON Esiste"},
        {empty, "Errato"},
    };
    for (const auto& [file, fault] : cases) {
        DataSet d = WithData();
        std::string found;
        EXPECT_EQ(ReadPlotDataFile(d, file, &found), kErrFail) << file;
        EXPECT_EQ(found, fault) << file;
        EXPECT_EQ(d.DatLegX, "old x") << file;
    }
}

}  // namespace
