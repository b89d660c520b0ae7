/*
 * Tests the parameter input. FillParamInput lays out the form for a fit or for error propagation,
 * AcceptParamInput reads the accepted rows back into the ParSet, and the menu commands
 * MenAdaPar_Click and MenSerPro_Click run the whole exchange through scripted fakes. Accepted rows
 * come as all values first, then one flag or error per value, and they are read in that order. In
 * propagation mode x is an extra first value, stored in slot 0 of ParVal.
 */
#include "analysis/param_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/param_input_command.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_services.h"
#include "state/run_state.h"

namespace {

// A model of four parameters a, b, c, tau, set by hand as the model choice
// would leave it.
void FourParameterModel(RunState& state, std::string funText = "y = a+b*EXP(-x/tau)+c")
{
    state.Mod.FunText = std::move(funText);
    state.Mod.FunDefined = true;
    state.Par.ParNames = "    y    x    a    b    c  tau";
    // Four parameters with NPar + 1 slots in each array. In these errors a and c are 1 and b and
    // tau are 0.
    state.Par.NPar = 4;
    state.Par.ParNameMaxLen = 3;
    state.Par.ParVal = {0, 1, 2, 3, 4};
    state.Par.ParErr = {0, 1, 0, 1, 0};
}

// The form as "&Esegui" leaves it: values then flags or errors.
InpDesc Accepted(const std::vector<std::string>& values, const std::vector<std::string>& rights)
{
    InpDesc inp;
    for (const std::string& v : values)
        AddInpRow(inp, {"", {}, v, {}, "#Number"});
    for (const std::string& v : rights)
        AddInpRow(inp, {"", {}, v, {}, "#Number"});
    return inp;
}

TEST(ParamInput, HalfWidthGrowsWithTheModelText)
{
    const struct {
        std::size_t Length;
        int W;
    } cases[] = {{0, 22}, {40, 22}, {43, 22}, {44, 24}, {45, 24}, {47, 24}, {60, 32}, {61, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParamHalfWidth(std::string(c.Length, 'f')), c.W) << c.Length;
        EXPECT_EQ(ParamHalfWidth("   " + std::string(c.Length, 'f') + "  "), c.W) << "blanks around " << c.Length;
    }
}

TEST(ParamInput, AcceptingFlagsMapsFreeParametersFirstAndConstantsBackwards)
{
    ParSet par;
    par.NPar = 4;
    // Flags 1,0,1,0 free parameters 1 and 3.
    AcceptParamInput(par, Accepted({"10", "0", "-250", "4"}, {"1", "0", "1", "0"}), false);
    // ParMap lists the free parameters first (1, then 3) and the constants after them in reverse
    // (4, then 2).
    EXPECT_EQ(par.ParMap, (std::vector<int>{0, 1, 3, 4, 2, 0}));
    EXPECT_EQ(par.NFree, 2);
    EXPECT_EQ(par.FitPar[1], 10);
    EXPECT_EQ(par.FitPar[2], -250);
    // Each start step is a hundredth of the value: 10 gives 0.1, −250 gives 2.5.
    EXPECT_DOUBLE_EQ(par.FitStep[1], 0.1);
    EXPECT_DOUBLE_EQ(par.FitStep[2], 2.5);
    EXPECT_EQ(par.ParVal, (std::vector<double>{0, 10, 0, -250, 4}));
    EXPECT_TRUE(par.ParGiven);
    EXPECT_TRUE(par.ParFree);
}

TEST(ParamInput, StepsAndFreedomFromTheAcceptedRows)
{
    const struct {
        const char* Name;
        std::vector<std::string> Values, Rights;
        bool Prop;
        int NFree;
        bool ParFree;
        double Step1;
    } cases[] = {
        {"zero value", {"0", "5"}, {"1", "0"}, false, 1, true, 0.01},
        {"all fixed", {"1", "5"}, {"0", "0"}, false, 0, false, 0},
        {"fitted errors count as free", {"1", "5"}, {".2", "-1E-05"}, false, 2, true, 0.01},
        {"propagation never frees", {"3", "1", "5"}, {".1", "0", ".5"}, true, 1, false, 0.05},
    };
    for (const auto& c : cases) {
        ParSet par;
        par.NPar = 2;
        AcceptParamInput(par, Accepted(c.Values, c.Rights), c.Prop);
        EXPECT_EQ(par.NFree, c.NFree) << c.Name;
        EXPECT_EQ(par.ParFree, c.ParFree) << c.Name;
        EXPECT_TRUE(par.ParGiven) << c.Name;
        EXPECT_DOUBLE_EQ(par.FitStep[1], c.Step1) << c.Name;
        EXPECT_EQ(par.ParVal.size(), 3u) << c.Name;
    }
}

TEST(ParamInput, PropagationPutsXInElementZero)
{
    ParSet par;
    par.NPar = 2;
    AcceptParamInput(par, Accepted({"3", "1", "5"}, {".1", "0", "-.5"}), true);
    EXPECT_EQ(par.ParVal, (std::vector<double>{3, 1, 5}));
    EXPECT_EQ(par.ParErr, (std::vector<double>{.1, 0, -.5}));
    // Parameter 2, the one with a nonzero error, is mapped first and parameter 1 after it.
    EXPECT_EQ(par.ParMap, (std::vector<int>{0, 2, 1, 0}));
}

TEST(ParamInput, FitFormDescribesOneRowPerParameterInEachColumn)
{
    RunState state;
    // 40 characters padded with blanks: the stored text is trimmed, and the half width of 22 makes
    // a form of 44 columns.
    FourParameterModel(state, "  " + std::string(40, 'f') + " ");
    FillParamInput(state.Inp, state.Mod, state.Par, false);
    const InpDesc& inp = state.Inp;
    EXPECT_EQ(state.Mod.FunText, std::string(40, 'f'));
    EXPECT_EQ(inp.InpCaption, "TORVAN: Parametri Iniziali");
    EXPECT_EQ(inp.InpPurpose, InpPurposeCode::AcceptParams);
    EXPECT_EQ(inp.InpCols, 44);
    EXPECT_EQ(inp.InpRows, 11);
    // Rows are 1-based: four values, then four rights, so Rows[4] is tau and Rows[8] is its flag.
    ASSERT_EQ(inp.InpNRow(), 8);

    const InpRowDesc& tau = inp.Rows[4];
    EXPECT_EQ(tau.InpLbl, "tau");
    EXPECT_EQ(tau.InpVal, "4");
    EXPECT_EQ(tau.InpValPos.Row, 10);
    EXPECT_EQ(tau.InpValPos.Col, 7);
    // A negative width, as the layout keeps it, of the half width minus 3 and 3.
    EXPECT_EQ(tau.InpValPos.Width, -(22 - 3 - 3));
    const InpRowDesc& dTau = inp.Rows[8];
    EXPECT_EQ(dTau.InpLbl, "\xEBtau");
    EXPECT_EQ(dTau.InpVal, "0");
    EXPECT_EQ(dTau.InpLblPos.Col, 24);
    EXPECT_EQ(dTau.InpValPos.Col, 29);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(inp.Rows[static_cast<std::size_t>(i)].InpType, "#Number") << i;

    ASSERT_EQ(inp.Titles.size(), 6u);
    EXPECT_EQ(inp.Titles[1].InpTitle, state.Mod.FunText);
    EXPECT_EQ(inp.Titles[5].InpTitle, "0 Cost. 1 Var.");
    EXPECT_EQ(inp.Titles[5].Col, 33);
    ASSERT_EQ(inp.Frames.size(), 3u);
    EXPECT_EQ(inp.Frames[0].Bottom, 11);
    EXPECT_EQ(inp.Frames[2].Left, 22);
}

TEST(ParamInput, PropagationFormStartsWithX)
{
    RunState state;
    FourParameterModel(state);
    state.Par.ParVal[0] = 0.5;
    // x comes first, shown from ParVal[0] as ".5".
    FillParamInput(state.Inp, state.Mod, state.Par, true);
    const InpDesc& inp = state.Inp;
    EXPECT_EQ(inp.InpCaption, "TORVAN: Propagazione Errori");
    EXPECT_EQ(inp.InpRows, 12);
    // Two more rows than the fit form, one for x among the values and one among the errors.
    ASSERT_EQ(inp.InpNRow(), 10);
    EXPECT_EQ(inp.Rows[1].InpLbl, "x");
    EXPECT_EQ(inp.Rows[1].InpVal, ".5");
    EXPECT_EQ(inp.Rows[1].InpValPos.Row, 7);
    EXPECT_EQ(inp.Rows[6].InpLbl, "\xEBx");
    EXPECT_EQ(inp.Rows[10].InpLbl, "\xEBtau");
    EXPECT_EQ(inp.Titles[5].InpTitle, "\xE5>0, Err.Max.<0 ");
}

// The fixture is the test and the fake services at once, so tests script Form.User directly. SetUp
// installs the four-parameter model.
struct CommandFixture : testing::Test, FakeServices {
    RunState state;
    FakeMainWindow main{state};

    void SetUp() override { FourParameterModel(state); }
};

TEST_F(CommandFixture, InitialParametersWithOneFixedSetTheFitAndRefresh)
{
    // The script sets the first value to 2.5, then selects row 8, tau's flag, and sets it to 0.
    // Together with the prefilled flags this leaves a and c free.
    Form.User = [](InpForm& f) {
        f.SetEditorText("2.5");
        f.txtGet_KeyDown(InpKey::Enter);
        f.lblVal_Click(8);
        f.SetEditorText("0");
        EXPECT_TRUE(f.cmdEse_Click());
    };
    MenAdaPar_Click(state, Services, main);
    EXPECT_EQ(state.ErrFlag, kErrOk);
    EXPECT_EQ(state.Par.ParVal[1], 2.5);
    EXPECT_EQ(state.Par.NFree, 2);
    EXPECT_TRUE(state.Par.ParFree);
    EXPECT_EQ(main.Refreshes.size(), 1u);
    EXPECT_FALSE(state.Prop.ParPropMode);
}

TEST_F(CommandFixture, CancellingTheFitInputChangesNothingAndLeavesErrFlagSet)
{
    const ParSet before = state.Par;
    Form.User = [](InpForm& f) {
        f.SetEditorText("99");
        f.txtGet_KeyDown(InpKey::Down);
        // The comma text is never accepted, because the form is closed with CmdRin_Click.
        f.SetEditorText("2,5");
        f.CmdRin_Click();
    };
    MenAdaPar_Click(state, Services, main);
    // A cancelled input leaves ErrFlag at failure and does no refresh.
    EXPECT_EQ(state.ErrFlag, kErrFail);
    EXPECT_EQ(state.Par.ParVal, before.ParVal);
    EXPECT_FALSE(state.Par.ParGiven);
    EXPECT_TRUE(main.Refreshes.empty());
}

TEST_F(CommandFixture, PropagationInputStoresValuesAndClearsErrFlagEitherWay)
{
    Form.User = [](InpForm& f) { EXPECT_TRUE(f.cmdEse_Click()); };
    MenSerPro_Click(state, Services, main);
    EXPECT_TRUE(state.Prop.ParPropMode);
    EXPECT_EQ(state.ErrFlag, kErrOk);
    EXPECT_TRUE(state.Par.ParGiven);
    EXPECT_FALSE(state.Par.ParFree);
    EXPECT_EQ(state.Par.ParVal, (std::vector<double>{0, 1, 2, 3, 4}));

    // With no script the form closes without accepting. ErrFlag is still cleared and no second
    // refresh follows.
    Form.User = nullptr;  // closed through the frame
    MenSerPro_Click(state, Services, main);
    EXPECT_EQ(state.ErrFlag, kErrOk);
    EXPECT_EQ(main.Refreshes.size(), 1u);

    state.Mod.FunDefined = false;
    MenSerPro_Click(state, Services, main);
    // With no model defined the command shows no form, so the count stays at the two earlier ones.
    EXPECT_EQ(Form.Shown.size(), 2u);
}

}  // namespace
