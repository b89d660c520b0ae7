/*
 * Tests the model-choice steps: OpenModelChoice starts a choice, ShowComposedPreview selects
 * 0-based rows of the g and f lists and updates the model text, and AcceptModelChoice or
 * CancelModelChoice ends the choice. The fixture starts from a run state with the built-in
 * catalogue. It records message boxes in FakeMessageBox and refreshes in a FakeMainWindow bound to
 * the same state. Accepting rebuilds the parameter names, counts and zeroed arrays unless the same
 * model is chosen again. A refused choice leaves the parameters as they were.
 */
#include "analysis/model_choice.h"

#include <gtest/gtest.h>

#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "model_fixture.h"

namespace {

class ModelChoiceTest : public ::testing::Test {
protected:
    RunState state = StartedState();
    MenuState menus;
    FakeMessageBox box;
    FakeMainWindow main{state};

    // Takes 1-based rows and subtracts 1 for ShowComposedPreview. Returns whether the choice was
    // accepted.
    bool Accept(int g, int f)
    {
        OpenModelChoice(state.Mod);
        ShowComposedPreview(state.Cat, state.Mod, g - 1, f - 1);
        return AcceptModelChoice(state, box, main, menus);
    }
};

TEST_F(ModelChoiceTest, NewModelGetsItsParameterNamesAndZeroedValues)
{
    state.Par.ParGiven = state.Par.ParFree = true;
    state.Sim.SimDefaults = false;
    ASSERT_TRUE(Accept(3, 9));
    // Each name is right-aligned in a five-character field: y and x first, then the parameters.
    EXPECT_EQ(state.Par.ParNames, "    y    x    a    b    c    A    B");
    EXPECT_EQ(state.Par.NPar, 5);
    EXPECT_EQ(state.Par.ParNameMaxLen, 1);
    // The arrays hold NPar + 1 entries, here 6 for 5 parameters.
    EXPECT_EQ(state.Par.ParVal, std::vector<double>(6, 0.0));
    EXPECT_EQ(state.Par.ParErr, std::vector<double>(6, 0.0));
    EXPECT_EQ(state.Par.ParMap.size(), 6u);
    EXPECT_TRUE(state.Mod.FunDefined);
    EXPECT_FALSE(state.Par.ParGiven || state.Par.ParFree);
    EXPECT_TRUE(state.Sim.SimDefaults);
    EXPECT_TRUE(menus[MenuItem::MenSerPro].Enabled);
    EXPECT_EQ(state.Mod.FunText, "y = A exp[-Bx] sin(ax\xFD+bx+c)");
    EXPECT_EQ(main.Refreshes.size(), 1u);
}

TEST_F(ModelChoiceTest, SameModelKeepsItsParametersAndAnotherClearsThem)
{
    ASSERT_TRUE(Accept(2, 1));
    state.Par.ParVal = {0, 3, 1};
    state.Par.ParErr = {0, 1, 0};
    state.Par.ParGiven = state.Par.ParFree = true;

    // Accepting the same rows again keeps the values, errors and flags.
    ASSERT_TRUE(Accept(2, 1));
    EXPECT_EQ(state.Par.ParVal, (std::vector<double>{0, 3, 1}));
    EXPECT_EQ(state.Par.ParErr, (std::vector<double>{0, 1, 0}));
    EXPECT_TRUE(state.Par.ParGiven && state.Par.ParFree);
    EXPECT_FALSE(state.Sim.SimDefaults);

    ASSERT_TRUE(Accept(2, 5));
    // A model with three parameters gets four zeroed slots, and the given and free flags are
    // cleared again.
    EXPECT_EQ(state.Par.ParVal, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_FALSE(state.Par.ParGiven || state.Par.ParFree);
    EXPECT_TRUE(state.Sim.SimDefaults);
}

TEST_F(ModelChoiceTest, CancelBringsBackTheChoiceAndItsText)
{
    ASSERT_TRUE(Accept(4, 3));
    const Model before = state.Mod;
    OpenModelChoice(state.Mod);
    ShowComposedPreview(state.Cat, state.Mod, 0, 7);
    ShowComposedPreview(state.Cat, state.Mod, 2, 1);
    // The preview has already replaced the text. Cancel must restore the rows and the text of the
    // accepted model.
    EXPECT_EQ(state.Mod.FunText, "y = (ax\xFD+bx+c)\xFD");
    CancelModelChoice(state.Mod);
    EXPECT_EQ(state.Mod.SelG, before.SelG);
    EXPECT_EQ(state.Mod.SelF, before.SelF);
    EXPECT_EQ(state.Mod.FunText, "y = b/[(x-m)\xFD+a]");
}

TEST_F(ModelChoiceTest, RowsOutsideTheListsChangeNothing)
{
    OpenModelChoice(state.Mod);
    // Row 5 of g and row −1 of f are outside the lists. The selection stays at its opened value
    // and no text is composed.
    ShowComposedPreview(state.Cat, state.Mod, 5, 0);
    ShowComposedPreview(state.Cat, state.Mod, 0, -1);
    EXPECT_EQ(state.Mod.SelG, 1);
    EXPECT_EQ(state.Mod.FunText, "");
}

TEST_F(ModelChoiceTest, UserFunctionSharingANameWithTheOuterFormIsRefused)
{
    AppendUserEntry(state.Cat, "shifted", "A,k", "A+k*x");
    ASSERT_TRUE(Accept(2, 1));
    state.Par.ParVal = {0, 3, 1};

    // With the appended entry as g, row 5 of f is refused with one message that names parameter A.
    // Values and NPar stay those of the earlier model.
    EXPECT_FALSE(Accept(6, 5));
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Title, "TORVAN: Selezione Funzione");
    EXPECT_NE(box.Calls[0].Msg.find("Parametro A "), std::string::npos);
    EXPECT_EQ(state.Par.ParVal, (std::vector<double>{0, 3, 1}));
    EXPECT_EQ(state.Par.NPar, 2);

    EXPECT_FALSE(Accept(6, 8));
    EXPECT_TRUE(Accept(6, 1));
    EXPECT_EQ(state.Par.ParNames, "    y    x    A    k");
    // Rows 6 and 1 accepted give the entry's own parameters A and k as the only ones.
    EXPECT_EQ(state.Cmp.CmpGNPar, 2);
}

TEST_F(ModelChoiceTest, ParameterNameColumnIsTheLongestName)
{
    AppendUserEntry(state.Cat, "long names", "amp,w_1", "amp*x+w_1");
    ASSERT_TRUE(Accept(6, 1));
    // The longest name, "amp", sets the column to 3, while the names are still padded to five
    // characters.
    EXPECT_EQ(state.Par.ParNameMaxLen, 3);
    EXPECT_EQ(state.Par.ParNames, "    y    x  amp  w_1");
}

}  // namespace
