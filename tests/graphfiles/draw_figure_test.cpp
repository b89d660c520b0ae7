/*
 * Tests figure drawing against a backend that records each graphics call as text, which the tests
 * parse back into numbers. PlanFigure turns the run state into a plan for a figure kind, and
 * DrawFigure draws that plan through dev into the window. Kind 1 is the data figure, 2 adds the
 * model curve and 3 shows data minus function. The ShowGraph tests compose a model through the
 * model choice, set its parameters so that evaluation fails, and count tones, window requests,
 * message boxes and cleared texts.
 */
#include "graphfiles/draw_figure.h"

#include <gtest/gtest.h>

#include "../graphics/recorded_calls.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_sound.h"
#include "figure_fixture.h"
#include "graphfiles/figure_plan.h"
#include "graphfiles/show_graph.h"

namespace {

class DrawFigure_ : public ::testing::Test {
protected:
    RunState state = FigureState();
    FakeMessageBox box;
    FakeSound sound;
    RecordingBackend window{false, {19.05, 25.4}};
    VeltCls dev;

    // An empty call list comes back when no plan could be made, after the expectation has already
    // failed.
    std::vector<std::string> Draw(int kind)
    {
        const std::optional<FigurePlan> plan = PlanFigure(state, box, sound, kind);
        EXPECT_TRUE(plan);
        if (!plan)
            return {};
        // dev keeps the coordinate transform the drawing used, so later checks can map user values
        // to pixels and logical units.
        EXPECT_TRUE(DrawFigure(dev, window, state, *plan));
        return window.Calls;
    }
};

TEST_F(DrawFigure_, DataFigureHasItsCaptionAxesClipAndOneMarkPerPoint)
{
    const std::vector<std::string> calls = Draw(1);
    EXPECT_EQ(window.Started.Caption, "TORVAN: Grafico Dati");
    EXPECT_TRUE(window.Started.Landscape);
    const std::vector<std::string> clips = CallsNamed(calls, "SetClip");
    ASSERT_FALSE(clips.empty());
    const RecordedCall clip = ParseCall(clips.back());
    // The clip spans the data's x range, 1 to 3, to within a pixel.
    EXPECT_NEAR(clip.numbers[0], dev.xUsr2Pixel(1), 1);
    EXPECT_NEAR(clip.numbers[2], dev.xUsr2Pixel(3), 1);
    EXPECT_EQ(CircleCentres(calls).size(), 3u);
    // The plot box: 5 cm from the left, 2 cm from the right.
    EXPECT_NEAR(dev.xUsr2Log(1), dev.XlLog + 5, 1e-4);
    EXPECT_NEAR(dev.xUsr2Log(3), dev.XrLog - 2, 1e-4);
    // Data y from 2 to 7 fills the box from 4 above its bottom to 2 below its top.
    EXPECT_NEAR(dev.yUsr2Log(2), dev.YbLog + 4, 1e-4);
    EXPECT_NEAR(dev.yUsr2Log(7), dev.YtLog - 2, 1e-4);
    EXPECT_FALSE(CallsNamed(calls, "Text").empty());
}

TEST_F(DrawFigure_, ModelIsSampledOverTheRoundedRangeBeforeTheClip)
{
    // Sample counts by point count: 3 and 10 points give 51 samples, 40 points give 81.
    for (const auto& [points, samples] : {std::pair{3, 51}, {10, 51}, {40, 81}}) {
        state = FigureState(points);
        window.Calls.clear();
        // WithChainsAsLines turns chained segments into separate Line calls, so each model segment
        // can be matched one by one.
        const std::vector<std::string> calls = WithChainsAsLines(Draw(2));
        EXPECT_EQ(state.Curve.CurveIntervals + 1, samples) << points;
        // Over the rounded range: from the first data point or before it to
        // the last one or beyond.
        EXPECT_LE(state.Curve.CurveX[0], 1);
        EXPECT_GE(state.Curve.CurveX[state.Curve.CurveIntervals], points);
        // The model line starts at the first sample, before the clip.
        const std::size_t clipAt = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
                                       return c.starts_with("SetClip");
                                   }) - calls.begin();
        int segments = 0;
        for (std::size_t k = 0; k < clipAt; ++k) {
            // Segments are counted in order: the k-th match must join sample k to sample k+1. The
            // bound keeps k+1 inside the samples.
            if (calls[k].starts_with("Line ") && segments < state.Curve.CurveIntervals &&
                LineJoins(dev, calls[k], state.Curve.CurveX[segments], state.Curve.CurveY[segments],
                          state.Curve.CurveX[segments + 1], state.Curve.CurveY[segments + 1]))
                ++segments;
        }
        EXPECT_EQ(segments, state.Curve.CurveIntervals) << points;
    }
}

TEST_F(DrawFigure_, DifferencesFigureDrawsTheZeroLineAndNoXBars)
{
    state.Data.DatHasDx = true;
    // With dx 0.4 at x = 1, an x bar would run from 0.6 to 1.4, the width tested below.
    state.Data.DatDx.assign(4, 0.4);
    const std::vector<std::string> calls = Draw(3);
    EXPECT_EQ(window.Started.Caption, "TORVAN: Grafico Differenze Dati-Funzione");
    bool zeroLine = false;
    for (const std::string& line : CallsNamed(calls, "Line "))
        zeroLine = zeroLine || LineJoins(dev, line, 1, 0, 3, 0);
    EXPECT_TRUE(zeroLine);
    // No x error bar: no horizontal line as long as 2 dx.
    const double bar = std::abs(dev.xUsr2Pixel(1.4) - dev.xUsr2Pixel(0.6));
    for (const std::string& line : CallsNamed(calls, "Line ")) {
        const RecordedCall c = ParseCall(line);
        const bool horizontal = c.numbers[1] == c.numbers[3];
        // A horizontal line within 2 pixels of the bar's width counts as an x bar.
        EXPECT_FALSE(horizontal && std::abs(std::abs(c.numbers[2] - c.numbers[0]) - bar) <= 2) << line;
    }
    EXPECT_EQ(CircleCentres(calls).size(), 3u);
}

TEST(ShowGraph, FailedModelSamplesAreDrawnAtZeroUntilTheSixth)
{
    // With c = -1 only one sample fails and the figure is still drawn. With both parameters 0, the
    // sixth failure stops it with a box and no window.
    for (const auto& [c, failures, drawn] : {std::tuple{-1.0, 1, true}, {0.0, 6, false}}) {
        RunState state = FigureState();
        MenuState menus;
        OpenModelChoice(state.Mod);
        ShowComposedPreview(state.Cat, state.Mod, c == 0 ? 0 : 1, 2);  // 1/u
        AcceptComposedFunction(state, menus);
        state.Par.ParVal[1] = c == 0 ? 0 : 1;
        state.Par.ParVal[2] = c;
        state.Fig.GraText[2] = "old";
        state.Fig.DifText = "old";
        FakeMessageBox box;
        FakeSound sound;
        FakeMainWindow main{state};
        RecordingBackend window{false, {19.05, 25.4}};
        int windows = 0;
        // The window factory counts its calls, so a figure that is abandoned never opens a window.
        ShowGraph(state, box, sound, main, [&]() -> GraphBackend& { ++windows; return window; }, 2);
        EXPECT_EQ(static_cast<int>(sound.Tones.size()), failures) << c;
        EXPECT_EQ(windows, drawn ? 1 : 0) << c;
        // The main window is refreshed once whether or not the figure is drawn.
        EXPECT_EQ(main.Refreshes.size(), 1u);
        if (drawn) {
            EXPECT_FALSE(state.Fig.GraText[2].empty());
            EXPECT_EQ(state.Fig.DifText, "old");
            EXPECT_TRUE(box.Plain.empty());
        } else {
            EXPECT_TRUE(state.Fig.GraText[2].empty());
            EXPECT_TRUE(state.Fig.DifText.empty());
            ASSERT_EQ(box.Plain.size(), 1u);
            EXPECT_EQ(box.Plain[0].Text, "Errori nel Calcolo della Funzione  <*> per Continuare");
        }
    }
}

TEST(ShowGraph, DifferencesAbandonAtTheFirstFailure)
{
    RunState state = FigureState();
    MenuState menus;
    OpenModelChoice(state.Mod);
    ShowComposedPreview(state.Cat, state.Mod, 1, 2);  // 1/(b x + c)
    AcceptComposedFunction(state, menus);
    state.Par.ParVal[1] = 1;
    state.Par.ParVal[2] = -1;  // fails at x = 1
    state.Fig.GraText[3] = "old";
    state.Fig.DifText = "old";
    FakeMessageBox box;
    FakeSound sound;
    FakeMainWindow main{state};
    // The factory throws, so any attempt to open a window fails the test.
    ShowGraph(state, box, sound, main, []() -> GraphBackend& { throw std::logic_error("no window expected"); }, 3);
    EXPECT_EQ(sound.Tones.size(), 1u);
    EXPECT_TRUE(box.Plain.empty());
    EXPECT_TRUE(state.Fig.GraText[3].empty());
    EXPECT_TRUE(state.Fig.DifText.empty());
    // The differences figure gives one tone and no box, empties both texts, and leaves the run
    // failed.
    EXPECT_EQ(state.ErrFlag, kErrFail);
}

}  // namespace
