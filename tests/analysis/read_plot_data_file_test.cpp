#include "analysis/read_plot_data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/run_state.h"

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/" + name;
}

// A state with a data set of two points, as a read command leaves it.
RunState WithData()
{
    RunState state;
    state.DatOk = true;
    state.DatFile = "/d/old.dat";
    state.Data.NDat = 2;
    state.Data.DatX = {0, 1, 2};
    state.Data.DatLegX = "old x";
    state.Data.DatLegY = "old y";
    state.Data.DatHasDx = true;
    state.Curve.CurveIntervals = 50;
    return state;
}

TEST(ReadPlotDataFile, FreeFormatNumbersWithXUncertainties)
{
    RunState state = WithData();
    const std::string file = Fixture("plot_with_dx.dat");
    ReadPlotDataFile(state, file);
    EXPECT_EQ(state.ErrFlag, 0);
    EXPECT_EQ(file, Fixture("plot_with_dx.dat"));
    EXPECT_EQ(state.DatFile, "/d/old.dat");
    EXPECT_TRUE(state.DatOk);
    const DataSet& d = state.Data;
    EXPECT_EQ(d.DatLegX, "X leg");
    EXPECT_EQ(d.DatLegY, "Y \\\\m");
    EXPECT_TRUE(d.DatHasDx);
    EXPECT_EQ(d.NDat, 3);
    EXPECT_EQ(d.DatX, (std::vector<double>{0, 1, 3, 5}));
    EXPECT_EQ(d.DatY, (std::vector<double>{0, 2, 4, 6}));
    EXPECT_EQ(d.DatDx, (std::vector<double>{0, 0.1, 0.3, 0.5}));
    EXPECT_EQ(d.DatDy, (std::vector<double>{0, 0.2, 0.4, 0.6}));
    EXPECT_EQ(state.Curve.CurveIntervals, 50);
}

TEST(ReadPlotDataFile, TabAfterTheCountDeclaresNoXUncertainties)
{
    RunState state = WithData();
    ReadPlotDataFile(state, Fixture("plot_count_tab.dat"));
    EXPECT_EQ(state.ErrFlag, 0);
    EXPECT_FALSE(state.Data.DatHasDx);
    EXPECT_EQ(state.Data.NDat, 2);
    EXPECT_EQ(state.Data.DatY, (std::vector<double>{0, 2, 5}));
    EXPECT_EQ(state.Data.DatDy, (std::vector<double>{0, 3, 6}));
}

TEST(ReadPlotDataFile, MissingNumbersFailButTheReadingGoesOn)
{
    RunState state = WithData();
    ReadPlotDataFile(state, Fixture("plot_short.dat"));
    EXPECT_EQ(state.ErrFlag, -1);
    EXPECT_FALSE(state.Data.DatHasDx);
    EXPECT_EQ(state.Data.NDat, 3);
    EXPECT_EQ(state.Data.DatX, (std::vector<double>{0, 1, 4, 7}));
    EXPECT_EQ(state.Data.DatDy, (std::vector<double>{0, 3, 6, 0}));
}

TEST(ReadPlotDataFile, MissingFileOrNoPointsLeavesTheArrays)
{
    for (const char* name : {"no_such_file.dat", "plot_zero.dat", "count_too_big.dat"}) {
        RunState state = WithData();
        ReadPlotDataFile(state, Fixture(name));
        EXPECT_EQ(state.Data.NDat, 0) << name;
        EXPECT_EQ(state.Data.DatX, (std::vector<double>{0, 1, 2})) << name;
        EXPECT_TRUE(state.DatOk) << name;
        EXPECT_EQ(state.Curve.CurveIntervals, 50) << name;
        EXPECT_FALSE(state.Data.DatHasDx) << name;
        EXPECT_EQ(state.ErrFlag, std::string(name) == "plot_zero.dat" ? 0 : -1) << name;
    }
    RunState state = WithData();
    ReadPlotDataFile(state, Fixture("no_such_file.dat"));
    EXPECT_EQ(state.Data.DatLegX, "old x");
    EXPECT_EQ(state.Data.DatLegY, "old y");
}

}  // namespace
