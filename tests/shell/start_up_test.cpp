/*
 * Tests start-up: InitRunDefaults points every directory at the program directory and fills the
 * default tables, FinishStartUp clears data, model and files and beeps once, and after
 * SetStartMenuStates, FinishStartUp and a refresh by Msg the menus match the start states of the
 * menu tree.
 */
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "fakes/fake_sound.h"
#include "shell/menu_refresh.h"
#include "state/run_state.h"

using enum MenuItem;

TEST(StartUp, EveryDirectoryIsTheProgramDirectoryAndDrivesNeedAColon)
{
    const struct {
        const char* programDir;
        const char* drive;
    } cases[] = {
        {"/usr/lib/torvan", ""},
        {"\\\\server\\share\\torvan", ""},
        {"C:\\TORVAN", "C:"},
        {"D:", "D:"},
    };
    for (const auto& c : cases) {
        RunState state;
        state.DatDir = "stale";
        // The stale DatDir shows that every directory is overwritten.
        InitRunDefaults(state, c.programDir);
        for (const std::string& dir : {state.DatDir, state.FunDir, state.GraDir})
            EXPECT_EQ(dir, c.programDir);
        // The drive is the leading letter and colon only; a POSIX or UNC path gives none.
        for (int k = 0; k <= 3; ++k) {
            EXPECT_EQ(state.WrkDrive[k], c.drive) << c.programDir;
            EXPECT_EQ(state.WrkDir[k], c.programDir);
        }
    }
}

TEST(StartUp, LeavesARunWithoutDataModelOrFilesAndBeepsOnce)
{
    RunState state;
    state.ErrFlag = kErrFail;
    state.DatOk = state.FunFileOk = state.Mod.FunDefined = state.Par.ParGiven = state.Par.ParFree = true;
    state.SoundOn = false;
    state.Mod.SelG = 3;
    state.DatFile = "x.dat";
    MenuState menus;
    FakeSound sound;

    InitRunDefaults(state, "/opt/torvan");
    FinishStartUp(state, menus, sound);

    // One tone of 1000 for 1 sounds although SoundOn was set false before InitRunDefaults.
    EXPECT_EQ(sound.Tones, (std::vector<std::pair<int, int>>{{1000, 1}}));
    EXPECT_EQ(state.ErrFlag, kErrOk);
    EXPECT_FALSE(state.DatOk || state.FunFileOk || state.GraFileOk || state.Mod.FunDefined || state.Par.ParGiven ||
                 state.Par.ParFree);
    EXPECT_EQ(state.Mod.SelG, 0);
    EXPECT_EQ(state.DatFile, "Nessuno");
    EXPECT_EQ(state.FunFile, "Nessuno");
    EXPECT_EQ(state.BeepFreq1, 500);
    EXPECT_EQ(state.Data.DatX.size(), 101u);
    EXPECT_EQ(state.Par.ParMap.size(), 6u);
    EXPECT_EQ(state.Cat.CatGList.size(), 10u);
    EXPECT_EQ(state.Cat.NCatG, 5);
    EXPECT_EQ(state.Cat.NCatF, 9);
    EXPECT_EQ(state.Fil.FilDes.size(), 11u);
}

TEST(StartUp, MenusEndInTheirStartStates)
{
    RunState state;
    MenuState menus;
    FakeSound sound;
    InitRunDefaults(state, "/opt/torvan");
    SetStartMenuStates(menus);
    FinishStartUp(state, menus, sound);
    // Msg returns the refreshed menu states, which replace the local copy.
    menus = Msg(state, menus);

    const std::set<MenuItem> enabled{MenDat,    MenDatLet,    MenDatMod,    MenFun,      MenFunSel,
                                     MenFunLet, MenFunMod,    MenGra,       MenGraLetFil, MenGraModFil,
                                     MenSer,    MenSerCal,    MenSerOpz,    MenSerImpDir, MenSerImpGra,
                                     MenSerErr};
    // Every node but a separator must be enabled exactly when listed or hidden, visible unless
    // hidden, and carry its tree caption.
    for (const MenuNode& node : MenuTree()) {
        if (IsSeparator(node))
            continue;
        // Recent entries are enabled and hidden until a file enters their list.
        EXPECT_EQ(menus[node.Item].Enabled, enabled.contains(node.Item) || node.Hidden) << node.Name;
        EXPECT_EQ(menus[node.Item].Visible, !node.Hidden) << node.Name;
        EXPECT_EQ(menus[node.Item].Caption, node.Caption);
    }
    EXPECT_FALSE(menus[MenSerErr].Checked);
}

TEST(StartUp, MenuTreeIsInDisplayOrderAndRecentEntriesMapToTheirKind)
{
    for (int i = 0; i < kMenuItemCount; ++i)
        EXPECT_EQ(static_cast<int>(MenuTree()[i].Item), i) << MenuTree()[i].Name;
    // RecentItem takes a kind, 1 data, 2 functions, 3 graphs, and a slot from 0 to 3; slot 4
    // throws out_of_range.
    EXPECT_STREQ(MenuNodeOf(RecentItem(1, 0)).Name, "MenDatOld(0)");
    EXPECT_STREQ(MenuNodeOf(RecentItem(2, 3)).Name, "MenFunOld(3)");
    EXPECT_STREQ(MenuNodeOf(RecentItem(3, 2)).Name, "MenGraOld(2)");
    EXPECT_THROW(RecentItem(1, 4), std::out_of_range);
}
