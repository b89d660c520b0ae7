// The files of examples/ that the README's tour uses: each must pass the
// program's own checker and readers, and the graph file must draw without
// a listed error.
#include <gtest/gtest.h>

#include <string>

#include "analysis/check_data_file.h"
#include "analysis/read_data_file.h"
#include "analysis/read_function_file.h"
#include "analysis/read_plot_data_file.h"
#include "graphfiles/graph_interpreter.h"
#include "graphics/velt_cls.h"
#include "model_fixture.h"
#include "platform/recording_backend.h"
#include "shell/run_state.h"

namespace {

std::string Example(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/../../../examples/" + name;
}

TEST(ExampleFiles, DataFilesPassTheCheckAndLoadWithTypesetLegends)
{
    struct Case {
        const char* file;
        int points;
        bool hasDx;
        const char* legX;
        const char* legY;
    };
    const Case cases[] = {
        {"decadimento.dat", 13, false, "t (s)", "N (conteggi in \\\\dt = 10 s)"},
        {"risonanza.dat", 15, true, "\\\\W (rad/s)", "A^2 (mm^2)"},
    };
    for (const Case& c : cases) {
        int errFlag = 1;
        const DataFileCheck check = CheckDataFile(Example(c.file), errFlag);
        EXPECT_EQ(errFlag, 0) << c.file;
        EXPECT_EQ(check.ErrText, "") << c.file;
        EXPECT_EQ(check.Declared, c.points) << c.file;
        EXPECT_EQ(check.Valid, c.points) << c.file;
        EXPECT_EQ(check.HasDx, c.hasDx) << c.file;

        RunState state;
        ReadDataFile(state, Example(c.file), check.Valid, check.HasDx);
        EXPECT_EQ(state.Data.NDat, c.points) << c.file;
        EXPECT_EQ(state.Data.DatLegX, c.legX) << c.file;
        EXPECT_EQ(state.Data.DatLegY, c.legY) << c.file;
        for (int i = 1; i <= c.points; ++i)
            EXPECT_GT(state.Data.DatDy[i], 0) << c.file << " point " << i;
    }
}

// The graph file draws the decay data with the simple reader, which knows
// no comment lines: it must find the very points that the read command finds.
TEST(ExampleFiles, TheGraphFilesDataReadsAlikeWithBothReaders)
{
    RunState checked;
    ReadDataFile(checked, Example("decadimento.dat"), 13, false);
    RunState simple;
    ReadPlotDataFile(simple, Example("decadimento.dat"));
    EXPECT_EQ(simple.ErrFlag, 0);
    EXPECT_EQ(simple.Data.NDat, checked.Data.NDat);
    EXPECT_EQ(simple.Data.DatX, checked.Data.DatX);
    EXPECT_EQ(simple.Data.DatY, checked.Data.DatY);
    EXPECT_EQ(simple.Data.DatDy, checked.Data.DatDy);
    EXPECT_EQ(simple.Data.DatLegY, checked.Data.DatLegY);
}

TEST(ExampleFiles, FunctionFileCompilesBothFunctions)
{
    RunState state = StartedState();
    state.Cmp.FlgCheckFun = state.Cmp.FlgList = true;
    ReadFunctionFile(state, Example("decadimenti.fcn"), false);
    EXPECT_EQ(state.ErrFlag, 0) << state.Cmp.CmpLog;
    ASSERT_EQ(state.Fil.FilNFun, 2);
    EXPECT_EQ(state.Fil.FilPar[2], "n0,tau,b");
    EXPECT_EQ(state.Fil.FilDes[2], "n0 exp(-x/tau) + b");
}

TEST(ExampleFiles, GraphFileRunsWithoutErrors)
{
    RecordingBackend window{false, {27.7, 19.0}};
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
    window.Calls.clear();
    const std::optional<GraphRunResult> run = RunGraphLinesOfFile(dev, Example("decadimento.gra"));
    ASSERT_TRUE(run.has_value());
    EXPECT_FALSE(run->ErrorsFound);
    EXPECT_EQ(run->Listing, "");
    EXPECT_FALSE(window.Calls.empty());
}

}  // namespace
