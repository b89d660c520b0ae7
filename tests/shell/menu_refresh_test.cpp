/*
 * Checks that Msg recomputes, from a RunState and the current MenuState, a new MenuState whose
 * refreshed items are enabled by the run's flags and figure texts and whose five status panels
 * name the loaded files. Other menu properties pass through unchanged. ShowRecentFiles is checked
 * to show one menu slot per recent-list entry. Most tests start from StartedRun, overwrite state
 * flags, and compare only the items listed in kRefreshed by name.
 */
#include "shell/menu_refresh.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "fakes/fake_sound.h"
#include "shell/recent_files.h"
#include "shell/start_up.h"
#include "state/run_state.h"

namespace {

using enum MenuItem;

// The items whose enabled state the refresh may change.
constexpr MenuItem kRefreshed[] = {MenDatSav, MenDatTra, MenDatSim, MenFunCar, MenGraDat, MenGraDatVis,
                                   MenGraDatGra, MenGraFun, MenGraFunVis, MenGraFunGra, MenGraDif, MenGraDifVis,
                                   MenGraDifGra, MenGraDifSav, MenGraVisFil, MenGraPriFil, MenAda, MenAdaPar,
                                   MenAdaAda};

// Splitting on whitespace into a set makes the expected list order-free, and an empty string gives
// an empty set.
std::set<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::set<std::string> words;
    for (std::string w; in >> w;)
        words.insert(w);
    return words;
}

// Only kRefreshed items are looked at, so items Msg never touches cannot change a comparison.
std::set<std::string> EnabledRefreshed(const MenuState& m)
{
    std::set<std::string> names;
    for (MenuItem item : kRefreshed)
        if (m[item].Enabled)
            names.insert(MenuNodeOf(item).Name);
    return names;
}

// The start-up order is defaults, start menu states, FinishStartUp, then one Msg. Each case builds
// a fresh run, so nothing carries over between cases.
struct StartedRun {
    RunState State;
    MenuState Menus;
    StartedRun()
    {
        FakeSound sound;
        InitRunDefaults(State, "/opt/torvan");
        SetStartMenuStates(Menus);
        FinishStartUp(State, Menus, sound);
        Menus = Msg(State, Menus);
    }
};

}  // namespace

// The table shows that the four MenDat/MenGraDat items follow DatOk, and that MenGraDatGra also
// needs a non-blank first figure text ("   " counts as none). MenDatSim and MenAdaAda follow
// ParFree, while MenGraFun and MenGraDif come either from ParFree or from data with given
// parameters. Figure texts alone, without data, enable nothing.
TEST(MenuRefresh, EnabledItemsFollowTheRunState)
{
    const std::string blank = "   ";
    const std::string text = "DATI prova.dat";
    const struct {
        const char* name;
        bool datOk, funFileOk, graFileOk, funDefined, parGiven, parFree;
        std::string gra1, gra2, gra3, dif;
        const char* enabled;
    } cases[] = {
        {"nothing", false, false, false, false, false, false, "", "", "", "", ""},
        {"data, blank data figure text", true, false, false, false, false, false, blank, "", "", "",
         "MenDatSav MenDatTra MenGraDat MenGraDatVis"},
        {"data with its figure text", true, false, false, false, false, false, text, "", "", "",
         "MenDatSav MenDatTra MenGraDat MenGraDatVis MenGraDatGra"},
        {"figure text without data", false, false, false, false, false, false, text, text, text, text, ""},
        {"function file", false, true, false, false, false, false, "", "", "", "", "MenFunCar"},
        {"graph file", false, false, true, false, false, false, "", "", "", "", "MenGraVisFil MenGraPriFil"},
        {"model only", false, false, false, true, false, false, "", "", "", "", "MenAda MenAdaPar"},
        {"parameters without a free one", true, false, false, true, true, false, text, blank, blank, text,
         "MenDatSav MenDatTra MenGraDat MenGraDatVis MenGraDatGra MenGraFun MenGraFunVis MenGraDif MenGraDifVis "
         "MenGraDifSav MenAda MenAdaPar"},
        {"parameters without a free one, all figures drawn", true, false, false, true, true, false, text, text, text,
         text,
         "MenDatSav MenDatTra MenGraDat MenGraDatVis MenGraDatGra MenGraFun MenGraFunVis MenGraFunGra MenGraDif "
         "MenGraDifVis MenGraDifGra MenGraDifSav MenAda MenAdaPar"},
        {"free parameters without data", false, false, false, true, true, true, text, text, text, text,
         "MenDatSim MenGraFun MenGraDif MenAda MenAdaPar MenAdaAda"},
        {"free parameters without a model", false, false, false, false, false, true, "", "", "", "",
         "MenDatSim MenGraFun MenGraDif MenAdaAda"},
        {"everything", true, true, true, true, true, true, text, text, text, text,
         "MenDatSav MenDatTra MenDatSim MenFunCar MenGraDat MenGraDatVis MenGraDatGra MenGraFun MenGraFunVis "
         "MenGraFunGra MenGraDif MenGraDifVis MenGraDifGra MenGraDifSav MenGraVisFil MenGraPriFil MenAda "
         "MenAdaPar MenAdaAda"},
    };
    for (const auto& c : cases) {
        StartedRun run;
        run.State.DatOk = c.datOk;
        run.State.FunFileOk = c.funFileOk;
        run.State.GraFileOk = c.graFileOk;
        run.State.Mod.FunDefined = c.funDefined;
        run.State.Par.ParGiven = c.parGiven;
        run.State.Par.ParFree = c.parFree;
        // Slot 0 stays empty in every case, and the three figure texts fill slots 1 to 3.
        run.State.Fig.GraText = {"", c.gra1, c.gra2, c.gra3};
        run.State.Fig.DifText = c.dif;
        EXPECT_EQ(EnabledRefreshed(Msg(run.State, run.Menus)), Words(c.enabled)) << c.name;
    }
}

// With every flag false, these six stay enabled as they are in a default MenuState, so Msg never
// switches them off. In the table's "nothing" case they are off only because start-up left them
// off.
TEST(MenuRefresh, NeverTakesAwayWhatOnlyCommandsDisable)
{
    RunState state;  // no data, no files, no model
    const MenuState after = Msg(state, MenuState{});
    EXPECT_EQ(EnabledRefreshed(after), Words("MenFunCar MenGraVisFil MenGraPriFil MenAda MenAdaPar MenAdaAda"));
}

// Enabled, checked, visible and caption values of items outside the rules are copied through as
// given.
TEST(MenuRefresh, ItemsOutsideTheRulesKeepTheirState)
{
    MenuState before;
    before[MenSerPro].Enabled = false;
    before[MenSerErr].Checked = true;
    before[MenDatOld0].Visible = true;
    before[MenDatOld0].Caption = "&1 prova.dat";
    const MenuState after = Msg(RunState{}, before);
    EXPECT_FALSE(after[MenSerPro].Enabled);
    EXPECT_TRUE(after[MenSerErr].Checked);
    EXPECT_TRUE(after[MenDatOld0].Visible);
    EXPECT_EQ(after[MenDatOld0].Caption, "&1 prova.dat");
}

// A default MenuState has trailing blanks and "Grafici", while a refreshed one reads "Gra." with
// no blanks, so Msg rewrites all five panels. A file panel keeps only what follows the last '/' or
// '\' and drops blanks, so "/dati/ prova.dat  " gives "prova.dat". With the flags false it reads
// "Nessuno" whatever the name.
TEST(MenuRefresh, PanelsNameTheFilesWithoutDirectoryOrBlanks)
{
    using Panels = std::array<std::string, 5>;
    EXPECT_EQ(MenuState{}.Panel,
              (Panels{"Dati: Nessuno ", "Fun.: Nessuno ", "Grafici: Nessuno ", "Fun.Att.: NO ", "Par.Var.: NO "}));
    EXPECT_EQ(StartedRun{}.Menus.Panel,
              (Panels{"Dati: Nessuno", "Fun.: Nessuno", "Gra.: Nessuno", "Fun.Att.: NO", "Par.Var.: NO"}));

    const struct {
        std::string datFile, funFile, graFile;
        bool ok;
        Panels panels;
    } cases[] = {
        {"SIMULA.DAT", "C:\\TORVAN\\LIB.FCN", "/home/anna/figure/fit.gra", true,
         {"Dati: SIMULA.DAT", "Fun.: LIB.FCN", "Gra.: fit.gra", "Fun.Att.: SI", "Par.Var.: SI"}},
        {"/dati/ prova.dat  ", "/f/<b>lib.fcn", "  g.gra", true,
         {"Dati: prova.dat", "Fun.: <b>lib.fcn", "Gra.: g.gra", "Fun.Att.: SI", "Par.Var.: SI"}},
        {"/dati/prova.dat", "/f/lib.fcn", "/g/fig.gra", false,
         {"Dati: Nessuno", "Fun.: Nessuno", "Gra.: Nessuno", "Fun.Att.: NO", "Par.Var.: NO"}},
    };
    for (const auto& c : cases) {
        RunState state;
        state.DatFile = c.datFile;
        state.FunFile = c.funFile;
        state.GraFile = c.graFile;
        state.DatOk = state.FunFileOk = state.GraFileOk = c.ok;
        state.Mod.FunDefined = state.Par.ParFree = c.ok;
        EXPECT_EQ(Msg(state, MenuState{}).Panel, c.panels) << c.datFile;
    }
}

// Each list fills its slots in order with RecentCaption. Slots past the list's length are hidden,
// so the empty function list shows none.
TEST(ShowRecentFiles, EntriesAppearWithTheirListsAndFollowTheirOrder)
{
    RunState state;
    MenuState menus;
    InsertRecent(state.DatOld, "/dati/a.dat");
    InsertRecent(state.DatOld, "/dati/b.dat");
    InsertRecent(state.GraOld, "/g/fig.gra");
    ShowRecentFiles(state, menus);

    EXPECT_TRUE(menus[MenDatOld0].Visible);
    EXPECT_EQ(menus[MenDatOld0].Caption, RecentCaption(state.DatOld, 0));
    EXPECT_EQ(menus[MenDatOld1].Caption, RecentCaption(state.DatOld, 1));
    EXPECT_FALSE(menus[MenDatOld2].Visible);
    EXPECT_FALSE(menus[MenFunOld0].Visible);
    EXPECT_TRUE(menus[MenGraOld0].Visible);
    EXPECT_FALSE(menus[MenGraOld1].Visible);
}
