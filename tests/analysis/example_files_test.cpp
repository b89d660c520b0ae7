// The files of examples/ that the README's tour uses: each must pass the
// program's own checker and readers, and the graph file must draw without
// a listed error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/check_data_file.h"
#include "analysis/fit_driver.h"
#include "analysis/load_function.h"
#include "analysis/param_input.h"
#include "analysis/read_data_file.h"
#include "analysis/read_function_file.h"
#include "analysis/read_plot_data_file.h"
#include "fakes/drawing_output_window.h"
#include "fakes/fake_message_box.h"
#include "graphfiles/graph_interpreter.h"
#include "graphics/velt_cls.h"
#include "model_fixture.h"
#include "platform/recording_backend.h"
#include "state/run_state.h"

namespace {

std::string Example(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/../../../examples/" + name;
}

// Dati > Lettura File, as the walkthroughs begin.
void ReadExampleData(RunState& state, const std::string& name)
{
    int errFlag = 0;
    const DataFileCheck check = CheckDataFile(Example(name), errFlag);
    ASSERT_TRUE(check.Valid) << name;
    EXPECT_TRUE(ReadDataFile(state, Example(name), check));
    state.DatOk = true;
}

// Adattamento > Parametri Iniziali: the three start values typed in the
// first column and 1 in the second, then Esegui.
void TypeStartValues(RunState& state, const std::vector<std::string>& values)
{
    InpDesc inp;
    FillParamInput(inp, state.Mod, state.Par, false);
    ASSERT_EQ(inp.InpNRow(), 6);
    for (int i = 1; i <= 3; ++i) {
        inp.Rows[static_cast<std::size_t>(i)].InpVal = values[static_cast<std::size_t>(i - 1)];
        inp.Rows[static_cast<std::size_t>(i + 3)].InpVal = "1";
    }
    AcceptParamInput(state.Par, inp, false);
}

TEST(ExampleFiles, DataFilesPassTheCheckAndLoadWithTypesetLegends)
{
    struct Case {
        const char* file;
        int points;
        bool hasDx;
        const char* legX;
        const char* legY;
        double x1, y1, dy1;
    };
    const Case cases[] = {
        {"decadimento.dat", 13, false, "t (s)", "N (conteggi in \\\\dt = 10 s)", 0, 1153, 34.0},
        {"risonanza.dat", 15, true, "\\\\W (rad/s)", "A^2 (mm^2)", 2.3, 24.7, 2.9},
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
        EXPECT_TRUE(ReadDataFile(state, Example(c.file), check));
        EXPECT_EQ(state.Data.NDat, c.points) << c.file;
        EXPECT_EQ(state.Data.DatLegX, c.legX) << c.file;
        EXPECT_EQ(state.Data.DatLegY, c.legY) << c.file;
        EXPECT_EQ(state.Data.DatX[1], c.x1) << c.file;
        EXPECT_EQ(state.Data.DatY[1], c.y1) << c.file;
        EXPECT_EQ(state.Data.DatDy[1], c.dy1) << c.file;
        for (int i = 1; i <= c.points; ++i)
            EXPECT_GT(state.Data.DatDy[i], 0) << c.file << " point " << i;
    }
}

// The graph file draws the decay data with the simple reader: it must find
// the very points that the read command finds.
TEST(ExampleFiles, TheGraphFilesDataReadsAlikeWithBothReaders)
{
    RunState checked;
    ReadExampleData(checked, "decadimento.dat");
    ASSERT_EQ(checked.Data.NDat, 13);
    DataSet simple;
    EXPECT_EQ(ReadPlotDataFile(simple, Example("decadimento.dat")), 0);
    EXPECT_EQ(simple.NDat, checked.Data.NDat);
    EXPECT_EQ(simple.DatX, checked.Data.DatX);
    EXPECT_EQ(simple.DatY, checked.Data.DatY);
    EXPECT_EQ(simple.DatDy, checked.Data.DatDy);
    EXPECT_EQ(simple.DatLegY, checked.Data.DatLegY);
}

// The README's second walkthrough: the resonance with its x uncertainties
// fits the built-in resonance form in two passes and stays at the
// resonance, with the values and figures the README prints.
// The README's first session: the decay with its own function and a
// constant background, from the start values the README gives.
TEST(ExampleFiles, TheDecayFitsWithTheLoadedFunction)
{
    RunState state = StartedState();
    state.Grid = {120, 240};
    ReadExampleData(state, "decadimento.dat");
    ReadFunctionFile(state, Example("decadimenti.fcn"), false);
    ASSERT_EQ(state.ErrFlag, 0) << state.Cmp.CmpLog;
    MenuState menus;
    ChooseLoadFunction(state.Fil, 1);
    ASSERT_TRUE(AddLoadedFunction(state, menus));
    ChooseModel(state, menus, 6, 1);
    TypeStartValues(state, {"1000", "200", "10"});

    FakeMessageBox box;
    DrawingOutputWindow out;
    FitDriver(state, box, out, nullptr);
    EXPECT_EQ(state.ErrFlag, 0);
    EXPECT_TRUE(box.Plain.empty());
    EXPECT_NEAR(state.Par.ParVal[2], 231, 0.5) << "tau";
    EXPECT_NEAR(state.Par.ParErr[2], 10, 0.5) << "its error";
}

TEST(ExampleFiles, TheResonanceFitsInTwoPasses)
{
    RunState state = StartedState();
    state.Grid = {120, 240};
    ReadExampleData(state, "risonanza.dat");
    MenuState menus;
    ChooseModel(state, menus, 5, 1);
    TypeStartValues(state, {"324", "3", "0.3"});

    FakeMessageBox box;
    DrawingOutputWindow out;
    FitDriver(state, box, out, nullptr);
    EXPECT_EQ(state.ErrFlag, 0);
    EXPECT_TRUE(box.Plain.empty());
    EXPECT_EQ(out.Calls.size(), 2u);
    EXPECT_NEAR(state.Par.ParVal[2], 3.004, 0.002);
    EXPECT_NEAR(state.Par.ParErr[2], 0.0073, 0.0005);
    EXPECT_NEAR(state.Par.ParVal[3], 0.300, 0.002);
    EXPECT_GT(state.Data.DatDyEff[7], state.Data.DatDy[7]);  // the steep flank below the peak
    EXPECT_NEAR(state.Par.ParVal[1], 326.2, 0.5);
    EXPECT_NEAR(state.Par.ParErr[1], 14.6, 0.3);
    EXPECT_NEAR(state.Par.ParErr[3], 0.0101, 0.0005);
    auto shown = [&](const std::string& text) {
        for (const RecordedText& t : out.surface.Texts())
            if (t.Text.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(shown("Completata"));
    EXPECT_TRUE(shown("0.3298E+00")) << "chi-square per degree of freedom";
    EXPECT_TRUE(shown("98.4197")) << "confidence level";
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
