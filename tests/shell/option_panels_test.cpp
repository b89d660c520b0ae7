/*
 * Checks that opening an option panel disables the five top-level menus and returns the panel's
 * caption, that closing restores them from the run state and returns the plain caption, and where
 * the panel is placed.
 */
#include "shell/option_panels.h"

#include <gtest/gtest.h>

#include "state/run_state.h"

using enum MenuItem;

TEST(OptionPanels, OpeningDisablesTheFiveMenusAndClosingFollowsTheModel)
{
    const struct {
        OptionPanel panel;
        bool funDefined;
        const char* caption;
    } cases[] = {
        {OptionPanel::WorkDir, false, "TORVAN: Selezione Directory di Lavoro"},
        {OptionPanel::WorkDir, true, "TORVAN: Selezione Directory di Lavoro"},
        {OptionPanel::GraphSettings, false, "TORVAN: Impostazioni Grafiche"},
        {OptionPanel::GraphSettings, true, "TORVAN: Impostazioni Grafiche"},
    };
    for (const auto& c : cases) {
        RunState state;
        state.Mod.FunDefined = c.funDefined;
        MenuState menus;
        // Two inner items start disabled so the case can show that closing leaves items below the
        // top level as they were.
        menus[MenSerPro].Enabled = false;
        menus[MenDatSav].Enabled = false;

        EXPECT_EQ(OpenOptionPanel(c.panel, menus), c.caption);
        for (MenuItem item : {MenDat, MenFun, MenGra, MenAda, MenSer})
            EXPECT_FALSE(menus[item].Enabled) << MenuNodeOf(item).Name;
        EXPECT_TRUE(menus[MenDatLet].Enabled) << "items inside the menus keep their states";

        EXPECT_EQ(CloseOptionPanel(state, menus), "TORVAN");
        for (MenuItem item : {MenDat, MenFun, MenGra, MenSer})
            EXPECT_TRUE(menus[item].Enabled) << MenuNodeOf(item).Name;
        // MenAda alone follows the model: it comes back enabled only when FunDefined is set.
        EXPECT_EQ(menus[MenAda].Enabled, c.funDefined);
        EXPECT_FALSE(menus[MenSerPro].Enabled);
        EXPECT_FALSE(menus[MenDatSav].Enabled);
    }
}

TEST(OptionPanels, PanelIsCentredOnTheOuterWidthJustAboveTheClientArea)
{
    const PanelPlace place = OptionPanelPlace(11490, 6972);
    // Left is half the difference of the two widths, (11490 − 6972) / 2 = 2259, which centres the
    // panel.
    EXPECT_DOUBLE_EQ(place.Left, 2259);
    EXPECT_DOUBLE_EQ(place.Top, -100);
}
