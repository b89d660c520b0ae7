/*
 * Tests the data simulation. ReadSimulationInputs turns the seven typed rows of the form into
 * SimulationInputs, correcting unreasonable values and listing the corrections. FillSimulationForm
 * shows those inputs, and SimulateData draws points from the current model, replaces the data set
 * and runs a fit. The Simulation fixture chooses a straight-line model with known parameters and
 * an old four-point data file, so each test can see what a run replaces or, when the user gives up
 * or the model fails, leaves untouched. Fakes record message boxes, output calls and main window
 * refreshes.
 */
#include "analysis/simulate_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fakes/fake_main_window.h"
#include "fakes/fake_services.h"
#include "model_fixture.h"

namespace {

// One #Number row per typed text, in order, as a user would have filled the form.
InpDesc Typed(const std::vector<std::string>& values)
{
    InpDesc inp;
    for (const std::string& v : values)
        AddInpRow(inp, {"", {}, v, {}, "#Number"});
    return inp;
}

TEST(SimulationInputs, UnreasonableInputsAreCorrectedAndListed)
{
    // The typed rows are x min, x max, number of points, dy and a dy mode, then two more; the
    // expected values come after the correction list, each of whose lines ends in \r.
    const struct {
        std::vector<std::string> Typed;
        std::string Corrections;
        double XMin, XMax, Dy;
        int NPts, DyMode;
    } cases[] = {
        {{"0", "10", "11", "1", "0", "0", "0"}, "", 0, 10, 1, 11, 0},
        {{"0", "10", "2", "1", "0", "0", "0"},
         "*** Numero di Punti (2) Non Maggiore del Numero di Parametri (2)\r"
         "___ Posto Numero di Punti = Numero di Parametri +1\r",
         0, 10, 1, 3, 0},
        {{"5", "5", "-11.4", "-2", "3", "0", "0"}, "*** Xmin = Xmax: Posto Xmax = Xmin +1\r", 5, 6, 2, 11, 3},
        {{"7", "2", "11", "0", "1e10", "0", "0"},
         "*** Xmin > Xmax: Scambiati Xmin e Xmax\r*** Incertezza di y = 0: Posto Incertezza di y = 1\r", 2, 7, 1, 11,
         32767},
        {{"0", "1", "1e10", "1", "0.4", "0", "0"},
         "*** Numero di Punti (10000000000) Maggiore del Massimo (16383)\r___ Posto Numero di Punti = 16383\r", 0, 1,
         1, 16383, 0},
    };
    for (const auto& c : cases) {
        SimulationInputs sim;
        // The third argument is the parameter count that the number of points must exceed.
        EXPECT_EQ(ReadSimulationInputs(sim, Typed(c.Typed), 2), c.Corrections) << c.Typed[2];
        EXPECT_EQ(sim.SimXMin, c.XMin) << c.Typed[0];
        EXPECT_EQ(sim.SimXMax, c.XMax) << c.Typed[1];
        EXPECT_EQ(sim.SimNPts, c.NPts) << c.Typed[2];
        EXPECT_EQ(sim.SimDy, c.Dy) << c.Typed[3];
        EXPECT_EQ(sim.SimDyMode, c.DyMode) << c.Typed[4];
    }
}

TEST(SimulationInputs, TheFormShowsTheDefaultsUntilTheFirstSimulation)
{
    SimulationInputs sim;
    InpDesc inp;
    // A fresh SimulationInputs still has its defaults, so the point row shows 11.
    FillSimulationForm(inp, sim, "y = bx+c");
    EXPECT_EQ(inp.InpPurpose, InpPurposeCode::SimulateData);
    EXPECT_EQ(inp.InpNRow(), 7);
    EXPECT_EQ(inp.Rows[3].InpVal, "11");
    EXPECT_EQ(inp.Rows[7].InpValPos.Row, 12);
    EXPECT_EQ(inp.Rows[7].InpValPos.Width, -18);
    // The braces fill the fields in declaration order; the form then shows the set values in short
    // form, 0.5 as ".5".
    sim = {0.5, 2, 5, 0, 3, 1, 0, false};
    FillSimulationForm(inp, sim, "y = bx+c");
    EXPECT_EQ(inp.Rows[1].InpVal, ".5");
    EXPECT_EQ(inp.Rows[4].InpVal, "3");
    EXPECT_EQ(inp.Rows[7].InpVal, "1");
}

// y = b·x + c with b = -1, c = 5 both free, fitted to a simulation.
struct Simulation {
    Simulation()
    {
        ChooseModel(state, menus, 2, 1);
        ParSet& par = state.Par;
        // Index 0 is unused: b = -1 is parameter 1 and c = 5 is parameter 2, and ParMap sends free
        // slots 1 and 2 to them.
        par.ParVal = {0, -1, 5, 0, 0, 0};
        par.ParErr = {0, 1, 1, 0, 0, 0};
        par.NFree = 2;
        par.ParMap = {0, 1, 2, 0};
        par.FitPar = {0, -1, 5, 0};
        par.FitStep = {0, 0.01, 0.05, 0};
        par.ParFree = true;
        par.ParGiven = true;
        // An old file with four points, so a run can be seen to replace them or to leave them.
        state.Grid = {120, 240};
        state.DatFile = "/dati/vecchi.DAT";
        state.DatOk = true;
        state.Data.NDat = 4;
    }
    void Run(const std::vector<std::string>& typed)
    {
        // The typed texts become the state's form, as if the user had filled it, before the whole
        // simulation runs.
        state.Inp = Typed(typed);
        SimulateData(state, fakes.Services, main);
    }
    RunState state = StartedState();
    MenuState menus;
    FakeServices fakes;
    // Declared after state, which it is built from, since members are built in declaration order.
    FakeMainWindow main{state};
};

TEST(SimulateData, PointsOnTheGridWithTheirUncertaintiesThenTheFit)
{
    Simulation s;
    // 11 points from x = 0 to 10, so the step is 1; dy 10 in mode 0 gives 10 % of |y|.
    s.Run({"0", "10", "11", "10", "0", "0", "0"});
    const DataSet& d = s.state.Data;
    ASSERT_EQ(d.NDat, 11);
    EXPECT_EQ(s.state.DatFile, "SIMULA.DAT");
    EXPECT_TRUE(s.state.DatOk);
    EXPECT_FALSE(d.DatHasDx);
    EXPECT_DOUBLE_EQ(s.state.Prop.XStep, 1.0);
    for (int i = 1; i <= 11; ++i) {
        // The true line is y = 5 - x, so point 6, at x = 5, has y = 0 and takes the 0.001 floor.
        const double y = 5.0 - (i - 1);
        EXPECT_DOUBLE_EQ(d.DatX[i], i - 1) << i;
        // 10 % of |y|, 0.001 where y = 0
        EXPECT_DOUBLE_EQ(d.DatDy[i], y == 0 ? 0.001 : std::fabs(y) / 10) << i;
        // Points carry random noise, so each is only required to lie within six of its own dy of
        // the true line.
        EXPECT_LT(std::fabs(d.DatY[i] - y), 6 * d.DatDy[i]) << i;
        EXPECT_EQ(d.DatDyEff[i], 0.0) << i;
    }
    EXPECT_FALSE(s.state.Sim.SimDefaults);
    // One refresh of the main window, under the new file name.
    EXPECT_EQ(s.main.Refreshes, std::vector<std::string>{"SIMULA.DAT"});
    ASSERT_FALSE(s.fakes.Out.Calls.empty()) << "the fit's report";
    EXPECT_TRUE(s.fakes.Out.Calls[0].Held) << "the fit holds its window";
    EXPECT_EQ(s.fakes.Out.Holds, 0);
    // the truth comes back while the fit's values stay in FitPar
    EXPECT_EQ(s.state.Par.ParVal[1], -1);
    EXPECT_EQ(s.state.Par.ParVal[2], 5);
    EXPECT_NEAR(s.state.Par.FitPar[1], -1, 0.2);
    EXPECT_NEAR(s.state.Par.FitPar[2], 5, 0.5);
}

TEST(SimulateData, XUncertaintiesDisplaceTheAbscissas)
{
    Simulation s;
    // x from 1 to 3 in 3 points, dy 1 in mode 1, 2 in the dx row: dx is 2 % of x, giving 0.02,
    // 0.04 and 0.06, while every dy stays 1.
    s.Run({"1", "3", "3", "1", "1", "2", "0"});
    const DataSet& d = s.state.Data;
    ASSERT_TRUE(d.DatHasDx);
    EXPECT_EQ(std::vector<double>(d.DatDx.begin() + 1, d.DatDx.end()), (std::vector<double>{0.02, 0.04, 0.06}));
    EXPECT_EQ(std::vector<double>(d.DatDy.begin() + 1, d.DatDy.end()), (std::vector<double>{1, 1, 1}));
    // Point 2 lies at x = 2 on the grid; its dx moves it off.
    EXPECT_NE(d.DatX[2], 2.0);
}

TEST(SimulateData, GivingUpAtTheCorrectionsOrAFailingModelChangesNothing)
{
    const struct {
        std::vector<std::string> Typed;
        int SelF;
        std::string Plain;
    } cases[] = {
        {{"0", "10", "2", "1", "0", "0", "0"}, 1, ""},
        // 1/(5 - x) cannot be computed at x = 5, the sixth point
        {{"0", "10", "11", "1", "0", "0", "0"}, 3,
         "Simulazione NON Eseguita: Valori NON Calcolabili in 1 Punti, il Primo e` il Punto 6. Dati NON Modificati."},
    };
    for (const auto& c : cases) {
        Simulation s;
        ChooseModel(s.state, s.menus, 2, c.SelF);
        s.state.Par.ParVal = {0, -1, 5, 0, 0, 0};
        // Answer 1 gives up at the correction box; the second case has nothing to correct and
        // fails at the model instead.
        s.fakes.Box.Answers = {1};  // "&Rinuncia"
        // A copy of the whole state, so the fit values and simulation inputs can be compared after
        // the run.
        const RunState before = s.state;
        s.Run(c.Typed);
        EXPECT_EQ(s.state.DatFile, "/dati/vecchi.DAT");
        EXPECT_EQ(s.state.Data.NDat, 4);
        EXPECT_EQ(s.state.Par.FitPar, before.Par.FitPar);
        EXPECT_EQ(s.state.Sim.SimNPts, before.Sim.SimNPts);
        EXPECT_EQ(s.state.Sim.SimDefaults, before.Sim.SimDefaults);
        EXPECT_TRUE(s.main.Refreshes.empty());
        EXPECT_TRUE(s.fakes.Out.Calls.empty());
        if (c.Plain.empty()) {
            ASSERT_EQ(s.fakes.Box.Calls.size(), 1u);
            EXPECT_EQ(s.fakes.Box.Calls[0].Title, "Torvan: Simulazione Dati");
            // The box is raised by the main window and centred over it.
            EXPECT_EQ(s.fakes.Box.Calls[0].Caller, static_cast<const ProgramWindow*>(&s.main));
            EXPECT_EQ(s.fakes.Box.Calls[0].kOriCen, 0) << "centred over the main window";
            EXPECT_EQ(s.fakes.Box.Calls[0].kVerCen, 0);
            // The correction list follows a \r in the box's text.
            EXPECT_NE(s.fakes.Box.Calls[0].Msg.find("\r*** Numero di Punti (2)"), std::string::npos);
        } else {
            ASSERT_EQ(s.fakes.Box.Plain.size(), 1u);
            EXPECT_EQ(s.fakes.Box.Plain[0].Text, c.Plain);
        }
    }
}

}  // namespace
