/*
 * These tests cover the graph settings panel. For each of the four kinds, a scroll-bar value from
 * 5 to 20 sets that kind's zoom to value / 10 and shows it as a label. OpenGraphSettings keeps the
 * current settings, and CmdImpGra_Click accepts with button 1 and restores the kept zoom,
 * orientation and background with button 0. Image1_Click cycles the background picture through 0,
 * 1 and 2. LayoutGraphSettings resets every default and has to run before the panel is first
 * opened.
 */
#include "shell/graph_settings.h"

#include <gtest/gtest.h>

#include "state/run_state.h"

TEST(GraphSettings, ZoomLabelsHaveOneDecimalAndAPointWhateverTheLocale)
{
    const struct {
        int value;
        const char* label;
        float zoom;
    } cases[] = {{5, ".5", 0.5f}, {9, ".9", 0.9f}, {10, "1.0", 1.0f}, {15, "1.5", 1.5f}, {20, "2.0", 2.0f}};
    for (const auto& c : cases) {
        RunState state;
        GraphSettingsPanel panel;
        EXPECT_EQ(ZoomLabel(c.value), c.label);
        // The zoom for the given kind changes at once, not only when the user accepts.
        VScFct_Change(state, panel, 2, c.value);
        EXPECT_EQ(panel.LblFctVal[2], c.label);
        EXPECT_FLOAT_EQ(state.GraZoom[2], c.zoom) << c.label;
        EXPECT_FLOAT_EQ(state.GraZoom[1], 1.0f) << "other kinds keep theirs";
        CmdImpGra_Click(state, panel, 1);
        EXPECT_FLOAT_EQ(state.GraZoom[2], c.zoom) << "\"&Accetta\" takes the label's number " << c.label;
    }
}

TEST(GraphSettings, ScrollBarsStayWithinTheirRange)
{
    RunState state;
    GraphSettingsPanel panel;
    // A value of 2 below the range shows ".5", and 40 above it shows "2.0". Kind 4 lies beyond the
    // four kinds and leaves kind 1 at its default.
    VScFct_Change(state, panel, 0, 2);
    VScFct_Change(state, panel, 3, 40);
    EXPECT_EQ(panel.LblFctVal[0], ".5");
    EXPECT_EQ(panel.LblFctVal[3], "2.0");
    VScFct_Change(state, panel, 4, 7);
    EXPECT_FLOAT_EQ(state.GraZoom[1], 1.0f);
}

// One opening each: what the user does, the button that closes, and the
// settings afterwards (zoom of kind 0, landscape, background picture).
TEST(GraphSettings, AcceptKeepsWhatIsShownAndCancelRestoresWhatWasSaved)
{
    struct Settings {
        float zoom;
        bool landscape;
        int back;
    };
    // After layout the defaults are zoom 1.0, landscape and background 0. Three picture clicks go
    // round the cycle back to 0, so cancelling then restores the same settings.
    const struct {
        const char* name;
        int zoomValue;
        bool landscape;
        int pictureClicks;
        int button;
        Settings after;
    } cases[] = {
        {"accept all", 15, false, 1, 1, {1.5f, false, 1}},
        {"cancel all", 15, false, 1, 0, {1.0f, true, 0}},
        {"accept nothing changed", 10, true, 0, 1, {1.0f, true, 0}},
        {"cancel after a full picture cycle", 5, true, 3, 0, {1.0f, true, 0}},
    };
    for (const auto& c : cases) {
        RunState state;
        GraphSettingsPanel panel;
        LayoutGraphSettings(state, panel);
        // Opening takes the snapshot that Cancel restores, so it comes after the layout.
        OpenGraphSettings(state);
        VScFct_Change(state, panel, 0, c.zoomValue);
        panel.OptOriLandscape = c.landscape;
        for (int i = 0; i < c.pictureClicks; ++i)
            Image1_Click(state);
        // The click returns the background index in use once the panel has closed.
        const int background = CmdImpGra_Click(state, panel, c.button);
        EXPECT_FLOAT_EQ(state.GraZoom[0], c.after.zoom) << c.name;
        EXPECT_EQ(state.FigLandscape, c.after.landscape) << c.name;
        EXPECT_EQ(state.BackIdx, c.after.back) << c.name;
        EXPECT_EQ(background, c.after.back) << c.name;
    }
}

TEST(GraphSettings, CancelNeverBringsBackAPictureTheUserDiscarded)
{
    RunState state;
    GraphSettingsPanel panel;
    LayoutGraphSettings(state, panel);

    OpenGraphSettings(state);
    Image1_Click(state);
    // Cancel gives up the picture clicked to, returning to 0.
    EXPECT_EQ(CmdImpGra_Click(state, panel, 0), 0);

    OpenGraphSettings(state);
    EXPECT_EQ(CmdImpGra_Click(state, panel, 0), 0) << "the first picture stays";

    OpenGraphSettings(state);
    Image1_Click(state);
    Image1_Click(state);
    // Accepting makes 2 the picture that a later cancel returns to.
    EXPECT_EQ(CmdImpGra_Click(state, panel, 1), 2);
    OpenGraphSettings(state);
    Image1_Click(state);
    EXPECT_EQ(CmdImpGra_Click(state, panel, 0), 2) << "cancel returns to the picture accepted last";
}

TEST(GraphSettings, ThreeClicksOnThePictureBringBackTheFirst)
{
    RunState state;
    state.BackIdx = 1;
    // Each click moves BackIdx one step round 0, 1, 2 and returns the new index.
    EXPECT_EQ(Image1_Click(state), 2);
    EXPECT_EQ(Image1_Click(state), 0);
    EXPECT_EQ(Image1_Click(state), 1);
}

TEST(GraphSettings, CancelKeepsTheControlsAsTheUserLeftThem)
{
    RunState state;
    GraphSettingsPanel panel;
    LayoutGraphSettings(state, panel);
    OpenGraphSettings(state);
    VScFct_Change(state, panel, 1, 20);
    panel.OptOriLandscape = false;
    // Cancel restores the state but not the controls, so the next accept applies the 2.0 and the
    // portrait setting still shown.
    CmdImpGra_Click(state, panel, 0);
    EXPECT_FLOAT_EQ(state.GraZoom[1], 1.0f);
    EXPECT_EQ(panel.VScFct[1], 20);
    EXPECT_EQ(panel.LblFctVal[1], "2.0");
    EXPECT_FALSE(panel.OptOriLandscape);

    OpenGraphSettings(state);
    CmdImpGra_Click(state, panel, 1);
    EXPECT_FLOAT_EQ(state.GraZoom[1], 2.0f) << "accepting later applies what the panel shows";
    EXPECT_FALSE(state.FigLandscape);
}

TEST(GraphSettings, LayoutSetsEveryDefault)
{
    RunState state;
    GraphSettingsPanel panel;
    // Values away from the defaults show that the layout sets each of them itself.
    state.GraZoom.fill(0.5f);
    state.GraZoomSaved.fill(2.0f);
    state.FigLandscape = false;
    panel.VScFct[3] = 6;
    panel.LblFctVal[3] = ".6";
    panel.OptOriLandscape = false;
    LayoutGraphSettings(state, panel);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(state.GraZoom[i], 1.0f);
        EXPECT_FLOAT_EQ(state.GraZoomSaved[i], 1.0f);
        EXPECT_EQ(panel.VScFct[i], 10);
        EXPECT_EQ(panel.LblFctVal[i], "1.0");
    }
    EXPECT_TRUE(state.FigLandscape);
    EXPECT_TRUE(panel.OptOriLandscape);
}
