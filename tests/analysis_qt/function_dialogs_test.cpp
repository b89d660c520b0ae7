/*
 * Tests the two function dialogs against a shown main window. Sel_Fun picks a model from two lists
 * and previews it, and Loa_Fun adds a function from the loaded file buffer to the first list. Each
 * dialog disables the main window while it is open and enables it again when it is accepted,
 * cancelled or closed through its frame. The catalog filled by InitFunCatalog gives the lists
 * their starting counts of 5 and 9.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "analysis/qt/loa_fun.h"
#include "analysis/qt/sel_fun.h"
#include "fakes/fake_services.h"
#include "shell/qt/torvan_window.h"
#include "state/fun_catalog.h"
#include "state/run_state.h"

namespace {

struct Dialogs : ::testing::Test {
    QTemporaryDir programDir;
    RunState state;
    FakeServices fakes;
    Torvan main{state, fakes.Services, programDir.path()};
    Sel_Fun selFun{state, fakes.Box, main};
    Loa_Fun loaFun{state, main};

    Dialogs()
    {
        InitFunCatalog(state.Cat);
        main.show();
    }
};

TEST_F(Dialogs, ModelChoiceShowsThePreviewFromTheStartAndDefinesTheModel)
{
    selFun.Open();
    EXPECT_TRUE(selFun.isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(selFun.isEnabled());
    // The counts come from the catalog filled in the constructor; the preview already shows y = c
    // before any choice.
    EXPECT_EQ(selFun.List1()->count(), 5);
    EXPECT_EQ(selFun.List2()->count(), 9);
    EXPECT_EQ(selFun.Text1()->text(), QStringLiteral("y = c"));

    selFun.List1()->setCurrentRow(1);
    selFun.List2()->setCurrentRow(1);
    // Row 1 of each list composes to the preview y = (bx+c)², whose two parameters give NPar 2.
    EXPECT_EQ(selFun.Text1()->text(), QStringLiteral("y = (bx+c)²"));
    selFun.Command1_Click();
    EXPECT_FALSE(selFun.isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(state.Mod.FunDefined);
    EXPECT_EQ(state.Par.NPar, 2);
    // Panel entry 3 reports that a model is now defined.
    EXPECT_EQ(main.Menus().Panel[3], "Fun.Att.: SI");
}

TEST_F(Dialogs, RefusedCompositionKeepsTheModelChoiceOpen)
{
    AppendUserEntry(state.Cat, "shifted", "A,k", "A+k*x");
    selFun.Open();
    selFun.List1()->setCurrentRow(5);
    selFun.List2()->setCurrentRow(4);
    // The user entry A+k*x with row 4 of the second list is refused with one box; the dialog stays
    // open and the main window disabled until row 0 is accepted.
    selFun.Command1_Click();
    EXPECT_EQ(fakes.Box.Calls.size(), 1u);
    EXPECT_TRUE(selFun.isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(state.Mod.FunDefined);
    selFun.List2()->setCurrentRow(0);
    selFun.Command1_Click();
    EXPECT_FALSE(selFun.isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(state.Mod.FunDefined);
}

TEST_F(Dialogs, ClosingTheModelChoiceThroughItsFrameCancels)
{
    selFun.Open();
    selFun.List1()->setCurrentRow(3);
    // Closing through the frame undoes the row choice, so SelG stays 0 and no model is defined.
    selFun.close();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(state.Mod.SelG, 0);
    EXPECT_EQ(state.Mod.FunText, "");
    EXPECT_FALSE(state.Mod.FunDefined);
}

TEST_F(Dialogs, LoadDialogAddsTheSelectedFunctionToTheGList)
{
    // A buffer of two functions in 1-based slots; the first shows on opening.
    state.Fil.FilNFun = 2;
    state.Fil.FilPar[1] = "a,b";
    state.Fil.FilDef[1] = "a*EXP(-b*x)";
    state.Fil.FilDes[1] = "decay";
    state.Fil.FilPar[2] = "k";
    state.Fil.FilDef[2] = "k*x";
    state.Fil.FilDes[2] = "line";
    loaFun.Open();
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(loaFun.TxtPar()->text(), QStringLiteral("a,b"));
    // Row 1 of the list is buffer slot 2, whose definition k*x is shown.
    loaFun.LstFun()->setCurrentRow(1);
    EXPECT_EQ(loaFun.TxtDef()->toPlainText(), QStringLiteral("k*x"));
    loaFun.CmdAcc_Click();
    EXPECT_TRUE(main.isEnabled());
    // The description of the function, not its definition, becomes entry 6 of the G list.
    EXPECT_EQ(state.Cat.NCatG, 6);
    EXPECT_EQ(state.Cat.CatGText[6], "line");

    selFun.Open();
    ASSERT_EQ(selFun.List1()->count(), 6);
    selFun.List1()->setCurrentRow(5);
    EXPECT_EQ(selFun.Text1()->text(), QStringLiteral("y = line"));
    selFun.Command1_Click();
    // Each name is right-aligned in five characters: the variables y and x, then the parameter k.
    EXPECT_EQ(state.Par.ParNames, "    y    x    k");
}

TEST_F(Dialogs, LoadDialogWithAnEmptyBufferAppendsNothing)
{
    loaFun.Open();
    // With nothing loaded, accepting adds no entry and the G list keeps its 5.
    loaFun.CmdAcc_Click();
    EXPECT_EQ(state.Cat.NCatG, 5);
    EXPECT_TRUE(main.isEnabled());
    loaFun.Open();
    loaFun.close();
    EXPECT_TRUE(main.isEnabled());
    // Closing through the frame leaves no selection.
    EXPECT_EQ(state.Fil.LoaSel, 0);
}

}  // namespace
