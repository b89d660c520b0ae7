/*
 * Checks adding a function from the read file to the catalogue as a user entry, and how the
 * current model follows when the full catalogue drops its oldest entry. The fixture fills the
 * buffer with five functions f1 to f5, each k*x + i, used from index 1; Load chooses a row counted
 * from 0 and asserts that it was added. UseUserModel selects a catalogue entry, sets k = 10 and
 * turns on the menus a defined model enables.
 */
#include "analysis/load_function.h"

#include <gtest/gtest.h>

#include "analysis/eval_model.h"
#include "model_fixture.h"

namespace {

class LoadFunctionTest : public ::testing::Test {
protected:
    RunState state = StartedState();
    MenuState menus;

    LoadFunctionTest()
    {
        state.Fil.FilNFun = 5;
        for (int i = 1; i <= 5; ++i) {
            state.Fil.FilPar[static_cast<std::size_t>(i)] = "k";
            state.Fil.FilDef[static_cast<std::size_t>(i)] = "k*x+" + std::to_string(i);
            state.Fil.FilDes[static_cast<std::size_t>(i)] = "f" + std::to_string(i);
        }
    }

    void Load(int row)
    {
        ChooseLoadFunction(state.Fil, row);
        ASSERT_TRUE(AddLoadedFunction(state, menus));
    }

    void UseUserModel(int selG)
    {
        ChooseModel(state, menus, selG, 1);
        state.Par.ParVal = {0, 10};
        state.Par.ParGiven = state.Par.ParFree = true;
        for (MenuItem item : {MenuItem::MenAda, MenuItem::MenAdaPar, MenuItem::MenAdaAda, MenuItem::MenDatSim})
            menus[item].Enabled = true;
    }
};

TEST_F(LoadFunctionTest, NoChoiceAppendsNothing)
{
    // Rows -1 and 5 fall outside the rows 0 to 4, so nothing is chosen (LoaSel 0) and nothing is
    // added.
    for (int row : {-1, 5}) {
        ChooseLoadFunction(state.Fil, row);
        EXPECT_EQ(state.Fil.LoaSel, 0);
        EXPECT_FALSE(AddLoadedFunction(state, menus));
    }
    EXPECT_EQ(state.Cat.NCatG, 5);
}

TEST_F(LoadFunctionTest, FifthUserFunctionDropsTheOldestAndTheModelFollowsItsEntry)
{
    for (int row = 0; row < 4; ++row) Load(row);
    UseUserModel(7);  // f2
    // f1 at index 6 is dropped and f2 moves from 7 to 6; the model moves with it and keeps k = 10,
    // so at x = 2 it gives 10 x 2 + 2 = 22.
    Load(4);
    EXPECT_EQ(state.Cat.CatGText[6], "f2");
    EXPECT_EQ(state.Cat.CatGText[9], "f5");
    EXPECT_EQ(state.Mod.SelG, 6);
    EXPECT_TRUE(state.Mod.FunDefined && state.Par.ParGiven);
    EXPECT_EQ(EvalModel(state, 2), 22);
    EXPECT_EQ(state.ErrFlag, 0);
}

TEST_F(LoadFunctionTest, ModelOfTheDroppedEntryIsNoLongerDefined)
{
    for (int row = 0; row < 4; ++row) Load(row);
    UseUserModel(6);  // f1, the oldest
    Load(4);
    EXPECT_FALSE(state.Mod.FunDefined || state.Par.ParGiven || state.Par.ParFree);
    EXPECT_EQ(state.Mod.SelG, 0);
    EXPECT_EQ(state.Mod.SelF, 0);
    // Each of these menus is off once the model is gone.
    for (MenuItem item : {MenuItem::MenSerPro, MenuItem::MenAda, MenuItem::MenAdaPar, MenuItem::MenAdaAda,
                          MenuItem::MenGraFun, MenuItem::MenGraDif, MenuItem::MenDatSim})
        EXPECT_FALSE(menus[item].Enabled) << static_cast<int>(item);
}

TEST_F(LoadFunctionTest, BuiltInModelIsUntouchedByAFullCatalogue)
{
    for (int row = 0; row < 4; ++row) Load(row);
    ChooseModel(state, menus, 3, 2);
    Load(4);
    EXPECT_EQ(state.Mod.SelG, 3);
    EXPECT_TRUE(state.Mod.FunDefined);
}

}  // namespace
