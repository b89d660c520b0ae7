/*
 * Checks the menu command that reads a function file: it asks a dialog for a name, reads and
 * compiles the file, and on success makes it the buffer of file functions and a recent entry.
 * FunctionReadTest gives each test a started RunState, menu state, fake services and a fake main
 * window; Read queues the dialog's answer before clicking, so the click reads the fixture named.
 * Errors appear as a listing or as a single message depending on ShowErrList, and a failing file
 * leaves the earlier state in place.
 */
#include "analysis/function_read_command.h"

#include <gtest/gtest.h>

#include "analysis/eval_model.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_services.h"
#include "model_fixture.h"

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/" + name;
}

class FunctionReadTest : public ::testing::Test {
protected:
    RunState state = StartedState();
    MenuState menus;
    FakeServices fakes;
    FakeMainWindow main{state};

    void Read(const std::string& name)
    {
        fakes.Dialog.Answers.push_back(Fixture(name));
        MenFunLet_Click(state, fakes.Services, main, menus);
    }

    // A model of a user function, with parameters given.
    void UseUserModel()
    {
        // The user entry lands at index 6, after the five built-in forms, so ChooseModel selects
        // it; with s = 3 the model is 3 x x, which gives 12 at x = 2.
        AppendUserEntry(state.Cat, "square", "s", "s*x*x");
        ChooseModel(state, menus, 6, 1);
        state.Par.ParVal = {0, 3};
        state.Par.ParGiven = state.Par.ParFree = true;
    }
};

TEST_F(FunctionReadTest, ValidFileBecomesTheBufferAndEndsTheUserModel)
{
    UseUserModel();
    // A nonzero flag that the valid read must reset to 0.
    state.ErrFlag = 5;
    Read("two_functions.fcn");

    ASSERT_EQ(fakes.Dialog.Shown.size(), 1u);
    EXPECT_EQ(fakes.Dialog.Shown[0].Title, "TORVAN: Lettura File Funzioni");
    EXPECT_EQ(state.FileKind, kFunctionFiles);
    EXPECT_TRUE(fakes.Box.Calls.empty() && fakes.Out.Calls.empty());
    EXPECT_EQ(state.FunFile, Fixture("two_functions.fcn"));
    EXPECT_TRUE(state.FunFileOk);
    EXPECT_TRUE(menus[MenuItem::MenFunCar].Enabled);
    EXPECT_EQ(state.Fil.FilNFun, 2);
    // The buffer holds 2 functions and the user entry is dropped from the catalogue, so the model
    // built on it is no longer defined and the fit menu is off.
    EXPECT_EQ(state.Cat.NCatG, 5);
    EXPECT_FALSE(state.Mod.FunDefined || state.Par.ParFree || state.Par.ParGiven);
    EXPECT_EQ(state.Mod.SelG, 0);
    EXPECT_FALSE(menus[MenuItem::MenAda].Enabled);
    EXPECT_EQ(state.FunOld.N, 1);
    EXPECT_EQ(main.Refreshes.size(), 1u);
    EXPECT_EQ(state.ErrFlag, 0);

    // The same file read again stands twice in the recent list.
    MenFunOld_Click(state, fakes.Services, main, menus, 0);
    EXPECT_EQ(state.FunOld.N, 2);
    EXPECT_EQ(state.FunOld.Entry[2], Fixture("two_functions.fcn"));
    EXPECT_EQ(state.FunOld.Sel, 0);
}

TEST_F(FunctionReadTest, ValidFileKeepsABuiltInModel)
{
    ChooseModel(state, menus, 2, 1);
    Read("two_functions.fcn");
    EXPECT_TRUE(state.Mod.FunDefined);
    EXPECT_EQ(state.Mod.SelG, 2);
}

TEST_F(FunctionReadTest, InvalidFileIsListedAndChangesNothing)
{
    UseUserModel();
    state.ShowErrList = true;
    // With ShowErrList set the errors go to one 25 x 80 listing window.
    Read("seven_items.fcn");
    ASSERT_EQ(fakes.Out.Calls.size(), 1u);
    const OutShowCall& shown = fakes.Out.Calls[0];
    EXPECT_EQ(shown.Caption, "TORVAN: Lettura File Funzioni - ERRORI");
    EXPECT_EQ(shown.Rows, 25);
    EXPECT_EQ(shown.Cols, 80);
    EXPECT_EQ(shown.Buttons, (std::vector<std::string>{"&Continua", "&Stampa", "Co&pia"}));
    EXPECT_NE(shown.Text.find("Parametri:   c"), std::string::npos);
    EXPECT_EQ(state.Cmp.CmpLog, "");
    EXPECT_EQ(state.FunFile, "Nessuno");
    EXPECT_FALSE(state.FunFileOk);
    EXPECT_EQ(state.FunOld.N, 0);
    // The user entry is still at index 6 and the model still defined, so the failed read touched
    // neither catalogue nor model.
    EXPECT_EQ(state.Cat.NCatG, 6);
    EXPECT_TRUE(state.Mod.FunDefined);
    // The model still evaluates with its own code after the file's compiles.
    EXPECT_EQ(EvalModel(state, 2), 12);
}

TEST_F(FunctionReadTest, InvalidFileWithoutTheListingOptionIsOneMessage)
{
    const std::string name = Fixture("bad_names.fcn");
    Read("bad_names.fcn");
    EXPECT_TRUE(fakes.Out.Calls.empty());
    ASSERT_EQ(fakes.Box.Calls.size(), 1u);
    EXPECT_EQ(fakes.Box.Calls[0].Title, "TORVAN: Lettura File Funzioni");
    // Without ShowErrList one message box names the full path, and ErrFlag stays 0.
    EXPECT_EQ(fakes.Box.Calls[0].Msg, "Errori nella Lettura del File Funzioni: " + name + "!");
    EXPECT_EQ(state.ErrFlag, 0);
}

TEST_F(FunctionReadTest, RecentEntryWhoseFileIsGoneSaysItNoLongerExists)
{
    Read("two_functions.fcn");
    const std::string gone = Fixture("gone.fcn");
    state.ShowErrList = true;
    // Index 0 reads Entry[1], so pointing it at a missing file makes the click report that file
    // instead of reading.
    state.FunOld.Entry[1] = gone;
    MenFunOld_Click(state, fakes.Services, main, menus, 0);
    EXPECT_TRUE(fakes.Out.Calls.empty());
    ASSERT_EQ(fakes.Box.Calls.size(), 1u);
    EXPECT_EQ(fakes.Box.Calls[0].Msg, "FILE " + gone + " NON Esistente!");
    EXPECT_EQ(fakes.Box.Calls[0].Title, "TORVAN: Lettura File Funzioni");
    // The earlier file stays current and the recent list keeps its single entry.
    EXPECT_EQ(state.FunFile, Fixture("two_functions.fcn"));
    EXPECT_EQ(state.FunOld.N, 1);
    EXPECT_EQ(state.FunOld.Sel, 0);
}

TEST_F(FunctionReadTest, CancelledDialogReadsNothing)
{
    // nullopt is how the fake dialog answers a cancel.
    fakes.Dialog.Answers.push_back(std::nullopt);
    MenFunLet_Click(state, fakes.Services, main, menus);
    EXPECT_TRUE(fakes.Box.Calls.empty() && fakes.Out.Calls.empty());
    EXPECT_EQ(state.ErrFlag, 0);
    EXPECT_FALSE(state.FunFileOk);
}

}  // namespace
