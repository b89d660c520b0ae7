#include "analysis/read_data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/check_data_file.h"
#include "state/run_state.h"

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/" + name;
}

// Reads a file the way the read command does: check, then load.
RunState Loaded(const std::string& name)
{
    RunState state;
    int errFlag = 0;
    const DataFileCheck check = CheckDataFile(Fixture(name), errFlag);
    EXPECT_EQ(errFlag, 0) << check.ErrText;
    ReadDataFile(state, Fixture(name), check.Valid, check.HasDx);
    return state;
}

TEST(ReadDataFile, CommentsAndLineEndsAnywhere)
{
    for (const char* name : {"commented.dat", "commented_no_final_crlf.dat", "commented_lf.dat"}) {
        const RunState state = Loaded(name);
        const DataSet& d = state.Data;
        EXPECT_EQ(state.DatFile, Fixture(name));
        EXPECT_TRUE(state.DatOk);
        EXPECT_FALSE(d.DatHasDx);
        EXPECT_EQ(d.NDat, 3);
        EXPECT_EQ(d.DatLegX, "#x legend");
        EXPECT_EQ(d.DatLegY, "y [m]");
        EXPECT_EQ(d.DatX, (std::vector<double>{0, 1, 2.5, 3}));
        EXPECT_EQ(d.DatY, (std::vector<double>{0, 2, -300, 40}));
        EXPECT_EQ(d.DatDy, (std::vector<double>{0, 0.1, 0.2, 0.001}));
        EXPECT_EQ(d.DatDyEff, (std::vector<double>(4)));
        EXPECT_EQ(state.Curve.CurveIntervals, 50);
        EXPECT_EQ(state.Curve.CurveX.size(), 51u);
    }
}

TEST(ReadDataFile, FourColumnsAndCountDifferentFromPoints)
{
    const RunState withDx = Loaded("count_ten_zero.dat");
    EXPECT_TRUE(withDx.Data.DatHasDx);
    EXPECT_EQ(withDx.Data.DatDx, (std::vector<double>{0, 0.5, 0.5}));
    EXPECT_EQ(withDx.Data.DatDy, (std::vector<double>{0, 3, 6}));

    const RunState twelve = Loaded("declared_ten_valid_twelve.dat");
    EXPECT_EQ(twelve.Data.NDat, 12);
    EXPECT_EQ(twelve.Data.DatY[12], 144.0);
    EXPECT_EQ(twelve.Curve.CurveIntervals, 50);
}

TEST(ReadDataFile, LegendKeepsLeadingBlanksAndConvertsCharacters)
{
    const RunState state = Loaded("legend_mu.dat");
    EXPECT_EQ(state.Data.DatLegX, "  Tempo \\\\ms");
    EXPECT_EQ(state.Data.DatLegY, "V^2 [\\\\a]");
}

TEST(ReadDataFile, LoneCrStaysInsideTheLegend)
{
    EXPECT_EQ(Loaded("lone_cr.dat").Data.DatLegX, "x\ry");
}

TEST(ReadDataFile, CurveIntervalsAreTwicePointsAbove25)
{
    RunState big;
    ReadDataFile(big, Fixture("declared_ten_valid_twelve.dat"), 30, false);
    EXPECT_EQ(big.Curve.CurveIntervals, 60);
    EXPECT_EQ(big.Curve.CurveY.size(), 61u);
    EXPECT_EQ(big.Data.DatX.size(), 31u);
    EXPECT_EQ(big.Data.DatX[12], 12.0);
    EXPECT_EQ(big.Data.DatX[13], 0.0);
}

}  // namespace
