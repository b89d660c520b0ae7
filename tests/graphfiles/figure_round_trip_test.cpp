// A figure text, run as a graph file, redraws the figure it was written for:
// the same axes and the same points on the same page. The model comes back
// as the formula sampled inside the plot area instead of the stored curve,
// and the differences figure draws its zero line after the clip, so those
// parts are compared by where they lie, not call by call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "../graphics/recorded_calls.h"
#include "analysis/write_data_file.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_sound.h"
#include "figure_fixture.h"
#include "graphfiles/draw_figure.h"
#include "graphfiles/fig_kind.h"
#include "graphfiles/figure_plan.h"
#include "graphfiles/figure_text.h"
#include "graphfiles/graph_interpreter.h"
#include "platform/file_bytes.h"
#include "support/fresh_dir.h"

namespace {

using Calls = std::vector<std::string>;

// The drawing calls, without the refreshes of the window the graph file
// asks for as it goes.
Calls Drawn(const Calls& calls)
{
    Calls out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [](const std::string& c) { return !c.starts_with("Refresh"); });
    return out;
}

// The same calls with the same numbers to a hundredth of a pixel: the
// figure text writes the plot box in centimetres to a few digits.
::testing::AssertionResult SameCalls(const Calls& replayed, const Calls& direct)
{
    if (replayed.size() != direct.size())
        return ::testing::AssertionFailure() << replayed.size() << " calls instead of " << direct.size();
    for (std::size_t k = 0; k < direct.size(); ++k) {
        const RecordedCall a = ParseCall(replayed[k]);
        const RecordedCall b = ParseCall(direct[k]);
        bool same = a.name == b.name && a.numbers.size() == b.numbers.size();
        for (std::size_t i = 0; same && i < a.numbers.size(); ++i)
            same = std::abs(a.numbers[i] - b.numbers[i]) <= 0.01;
        if (!same)
            return ::testing::AssertionFailure() << "call " << k << ": " << replayed[k] << " instead of " << direct[k];
    }
    return ::testing::AssertionSuccess();
}

std::size_t IndexOfClip(const Calls& calls)
{
    return std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("SetClip"); }) -
           calls.begin();
}

Calls Slice(const Calls& calls, std::size_t from, std::size_t to) { return {calls.begin() + from, calls.begin() + to}; }

class FigureRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = FreshTestDir("round_trip_").string();
        state = FigureState(5);
        state.DatFile = dir + "/PROVA.DAT";
        ASSERT_EQ(WriteDataFile(state.DatFile, state.Data), DataFileWrite::Ok);
    }

    // Draws the figure of kind on `direct` and returns its figure text.
    std::string DrawDirectly(int kind)
    {
        plan = PlanFigure(state, box, sound, kind);
        EXPECT_TRUE(plan);
        if (!plan)
            return "";
        const std::optional<PlotBox> plotBox = DrawFigure(directDev, direct, state, *plan);
        EXPECT_TRUE(plotBox);
        return plotBox ? FigureText(state, *plan, *plotBox) : "";
    }

    // Runs text as a graph file on `replayed`, started on the same page.
    void Replay(const std::string& text, int kind)
    {
        const std::string file = dir + "/figura.gra";
        ASSERT_EQ(WriteFileBytes(file, text), FileWrite::Ok);
        ASSERT_TRUE(replayDev.VeltGrStr(replayed, state.FigLandscape ? "LANDSCAPE" : "PORTRAIT",
                                        state.GraZoom[kind - 1]));
        const std::optional<GraphRunResult> run = RunGraphLinesOfFile(replayDev, file);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->Listing, "");
        EXPECT_FALSE(run->ErrorsFound);
    }

    // Every call from first to last draws a piece of y = slope x + intercept
    // between the plot box's x ends, to the rounding of a pixel, and
    // together they reach both ends.
    void ExpectStraightLineAcrossTheBox(const Calls& calls, double slope, double intercept)
    {
        ASSERT_FALSE(calls.empty());
        double left = 1e300, right = -1e300;
        for (const std::string& c : calls) {
            const RecordedCall call = ParseCall(c);
            ASSERT_TRUE(call.name == "Line" || call.name == "Polyline") << c;
            ASSERT_EQ(call.numbers.size() % 2, 0u) << c;
            for (std::size_t k = 0; k < call.numbers.size(); k += 2) {
                const double x = replayDev.xPixel2Usr(call.numbers[k]);
                EXPECT_NEAR(call.numbers[k + 1], replayDev.yUsr2Pixel(slope * x + intercept), 1.01) << c;
                left = std::min(left, call.numbers[k]);
                right = std::max(right, call.numbers[k]);
            }
        }
        EXPECT_NEAR(left, replayDev.xUsr2Pixel(plan->Xi), 1);
        EXPECT_NEAR(right, replayDev.xUsr2Pixel(plan->Xf), 1);
    }

    std::string dir;
    RunState state;
    FakeMessageBox box;
    FakeSound sound;
    std::optional<FigurePlan> plan;
    RecordingBackend direct{false, {19.05, 25.4}};
    RecordingBackend replayed{false, {19.05, 25.4}};
    VeltCls directDev;
    VeltCls replayDev;
};

TEST_F(FigureRoundTrip, DataAndModelFigureRedrawsItsAxesPointsAndModel)
{
    state.Data.DatHasDx = true;
    state.Data.DatDx.assign(6, 0.25);
    state.Par.ParVal[2] = -0.5;  // a negative parameter is written as "-.5000000E+00"
    ASSERT_EQ(WriteDataFile(state.DatFile, state.Data), DataFileWrite::Ok);
    Replay(DrawDirectly(kFigDataModel), kFigDataModel);

    // Direct: axes, the model curve, the clip, the data.
    // Replayed: axes, the clip, the model, the data.
    const Calls a = WithChainsAsLines(Drawn(direct.Calls));
    const Calls b = Drawn(replayed.Calls);
    const std::size_t clipA = IndexOfClip(a);
    const std::size_t clipB = IndexOfClip(b);
    const auto curveSegments = static_cast<std::size_t>(state.Curve.CurveIntervals);
    ASSERT_LT(clipA, a.size());
    ASSERT_LT(clipB, b.size());
    ASSERT_GE(clipA, curveSegments);
    EXPECT_TRUE(SameCalls(Slice(b, 0, clipB), Slice(a, 0, clipA - curveSegments))) << "axes";
    EXPECT_TRUE(SameCalls({b[clipB]}, {a[clipA]})) << "clip";

    const std::size_t dataCalls = a.size() - clipA - 1;
    ASSERT_GT(b.size(), clipB + 1 + dataCalls);
    EXPECT_TRUE(SameCalls(Slice(b, b.size() - dataCalls, b.size()), Slice(a, clipA + 1, a.size()))) << "points";
    EXPECT_EQ(CircleCentres(Slice(b, b.size() - dataCalls, b.size())).size(), 5u);

    ExpectStraightLineAcrossTheBox(Slice(b, clipB + 1, b.size() - dataCalls), 2, -0.5);
}

TEST_F(FigureRoundTrip, DifferencesFigureRedrawsOnceItsDataFileIsNamed)
{
    const std::string differences = dir + "/DIFFER.DAT";
    std::string text = DrawDirectly(kFigDifferences);
    ASSERT_TRUE(plan);
    ASSERT_EQ(WriteFileBytes(differences, DifferencesText(state, *plan)), FileWrite::Ok);
    // What the user is told to do: name the differences file and remove the %.
    const std::string placeholder = "%\\DATI(inserire il nome del File Differenze)";
    const std::size_t at = text.find(placeholder);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, placeholder.size(), "\\DATI(DIFFER.DAT)");
    Replay(text, kFigDifferences);

    // Direct: axes, the zero line, the clip, the points.
    // Replayed: axes, the clip, the zero line, the points.
    const Calls a = Drawn(direct.Calls);
    const Calls b = Drawn(replayed.Calls);
    const std::size_t clipA = IndexOfClip(a);
    const std::size_t clipB = IndexOfClip(b);
    ASSERT_LT(clipA, a.size());
    ASSERT_LT(clipB + 1, b.size());
    ASSERT_GE(clipA, 1u);
    EXPECT_TRUE(SameCalls(Slice(b, 0, clipB), Slice(a, 0, clipA - 1))) << "axes";
    EXPECT_TRUE(SameCalls({b[clipB]}, {a[clipA]})) << "clip";
    EXPECT_TRUE(SameCalls({b[clipB + 1]}, {a[clipA - 1]})) << "zero line";
    EXPECT_TRUE(SameCalls(Slice(b, clipB + 2, b.size()), Slice(a, clipA + 1, a.size()))) << "points";
    EXPECT_EQ(CircleCentres(b).size(), 5u);
}

}  // namespace
