/*
 * Tests ShowInputForm with a fake form whose User callback plays the user: values are stored, the
 * compiled model is back in place after a formula row used the compiler, ErrFlag tells accept from
 * cancel, and the purpose's continuation runs only once the form has closed.
 */
#include "shell/show_input_form.h"

#include <gtest/gtest.h>

#include "fakes/fake_main_window.h"
#include "fakes/fake_services.h"
#include "formula/compile_definition.h"
#include "state/run_state.h"

namespace {

// The fixture is also the fake services, so tests set Form.User and pass Services and the fake
// main window straight in.
struct ShowFixture : testing::Test, FakeServices {
    RunState state;
    FakeMainWindow main{state};

    // A model whose inner form is a user function of the catalogue, compiled
    // as the model choice leaves it; one formula row over the data columns.
    void SetUp() override
    {
        FunCatalog& cat = state.Cat;
        cat.NCatGBuiltin = 1;
        cat.NCatG = 2;
        cat.CatGNames[2] = "    a    b";
        cat.CatGList[2] = "a,b";
        cat.CatGForm[2] = "a*EXP(b*x)";
        state.Mod.SelG = 2;
        state.Mod.FunDefined = true;
        // Compiles the catalogue function into state.Cmp and keeps a copy in model, against which
        // the tests check that the form left the model's formula as it was.
        RestoreModelFormula(state.Cmp, true, cat.CatGNames[2], cat.CatGList[2], cat.CatGForm[2]);
        model = state.Cmp;

        NewInpDesc(state.Inp, InpPurposeCode::TransformData, "TORVAN: Trasformazione Dati", 5, 45);
        AddInpRow(state.Inp, {"        y", {4, 2, 9}, "y", {4, 12, 33}, "#Function@y@x,y,dx,dy@ @ @"});
    }

    void ExpectModelCompiled() const
    {
        EXPECT_EQ(state.Cmp.CmpCode, model.CmpCode);
        EXPECT_EQ(state.Cmp.CmpSlotMap, model.CmpSlotMap);
        EXPECT_EQ(state.Cmp.CmpLastSlot, model.CmpLastSlot);
        EXPECT_EQ(state.Cmp.CmpGNPar, 2);
    }

    CmpFormula model;
};

TEST_F(ShowFixture, AFormulaRowGivesTheModelItsFormulaBackEitherWayOut)
{
    for (const bool accept : {true, false}) {
        Form.User = [accept](InpForm& f) {
            f.SetEditorText("SQR(y)+dx*dy");
            f.txtGet_KeyDown(InpKey::Down);
            if (accept)
                f.cmdEse_Click();
            else
                f.CmdRin_Click();
        };
        ShowInputForm(state, Services, main);
        ExpectModelCompiled();
        // Accepting gives kErrOk and cancelling kErrFail; either way the model's code, slot map,
        // last slot and two parameters are back.
        EXPECT_EQ(state.ErrFlag, accept ? kErrOk : kErrFail) << accept;
    }
}

TEST_F(ShowFixture, ErrFlagSaysCancelledWhileTheFormIsOpenAndTheContinuationRunsAfterIt)
{
    state.ErrFlag = kErrOk;
    NewInpDesc(state.Inp, InpPurposeCode::AcceptParams, "TORVAN: Parametri Iniziali", 8, 44);
    AddInpRow(state.Inp, {"a", {7, 2, 3}, "1", {7, 6, -18}, "#Number"});
    AddInpRow(state.Inp, {"\xEB" "a", {7, 24, 3}, "1", {7, 28, -18}, "#Number"});
    state.Par.NPar = 1;
    // While the form is open ErrFlag reads kErrFail and the accept has not yet refreshed the main
    // window or marked the parameters given, since the continuation waits for the form to close.
    Form.User = [this](InpForm& f) {
        EXPECT_EQ(state.ErrFlag, kErrFail);
        f.cmdEse_Click();
        EXPECT_TRUE(main.Refreshes.empty());
        EXPECT_FALSE(state.Par.ParGiven);
    };
    ShowInputForm(state, Services, main);
    EXPECT_EQ(main.Refreshes.size(), 1u);
    EXPECT_TRUE(state.Par.ParFree);
}

TEST_F(ShowFixture, APurposeWithoutAContinuationOnlyStoresTheValues)
{
    state.Inp.InpPurpose = InpPurposeCode::None;
    Form.User = [](InpForm& f) {
        f.SetEditorText("x+1");
        f.cmdEse_Click();
    };
    ShowInputForm(state, Services, main);
    EXPECT_EQ(state.Inp.Rows[1].InpVal, "x+1");
    // With no purpose nothing runs after the form: the value is stored in row 1 and the main
    // window is not refreshed.
    EXPECT_TRUE(main.Refreshes.empty());
    EXPECT_EQ(state.ErrFlag, kErrOk);
}

}  // namespace
