/*
 * TapedBackend records the drawing calls of a backend on a tape that can be replayed on another
 * backend. TapedWindow makes its tape controls public to the tests. A replay starts with the
 * settings the window had when the tape began, then repeats the recorded calls. ClearTape keeps
 * the current clip in that opening while NewTape drops it. After SpoilTape the tape keeps nothing
 * and cannot be replayed until the next NewTape.
 */
#include "platform/graph_tape.h"

#include <gtest/gtest.h>

#include "platform/recording_backend.h"

namespace {

const PageCm kA4{19.0, 27.7};

// A surface that draws a circle as a run of one circle, as the painting
// surfaces do.
class CirclesAsRuns : public RecordingBackend {
public:
    CirclesAsRuns() : RecordingBackend(false, kA4) {}
    // Circle goes through Circles, so the tape must record one call, not both.
    void Circle(PixelPoint centre, double radius) override { Circles({centre}, radius); }
};

// Its tape is opened to the test.
class TapedWindow : public TapedBackend<CirclesAsRuns> {
public:
    using TapedBackend::ClearTape;
    using TapedBackend::NewTape;
    using TapedBackend::SpoilTape;
};

// One call of every kind, in the settings and clip of a graph.
void DrawEveryKind(GraphBackend& b)
{
    b.SetForeColor(Rgb(10, 20, 30));
    b.SetFillColor(Rgb(200, 0, 0));
    b.SetFillStyle(4);
    b.SetLine(2, 1);
    b.SetClip({5, 6, 300, 200});
    b.Line({1, 2}, {3, 4});
    b.Lines({{0, 0}, {10, 0}, {10, 10}});
    b.Polyline({{1, 1}, {2, 3}});
    b.PolyBezier({{0, 0}, {1, 2}, {3, 2}, {4, 0}});
    b.Path({{0, 0}, {5, 0}, {5, 5}}, PathPaint::StrokeAndFill);
    b.FillSolid({{0, 0}, {6, 0}, {6, 6}}, Rgb(255, 255, 255));
    b.Circles({{7, 7}, {8, 8}}, 1.5);
    b.Text({20, 30}, "x\xE0y", GraphFont{"Symbol", 12}, 90);
}

TEST(GraphTape, ARecordedGraphReplaysCallForCallWithTheSettingsItStartedIn)
{
    TapedWindow window;
    window.SetForeColor(Rgb(0, 0, 255));  // before the graph: the graph starts in it
    window.NewTape();
    // After this, window.Calls holds only the calls made since NewTape, which the replay must
    // repeat after its opening settings.
    window.Calls.clear();
    DrawEveryKind(window);
    window.Circle({40, 50}, 3);

    CirclesAsRuns again;
    window.Tape().Replay(again);

    // The replay opens with the blue set before NewTape and the other settings the window then
    // had, not the ones DrawEveryKind sets later.
    std::vector<std::string> expected{"SetForeColor " + std::to_string(Rgb(0, 0, 255)), "SetFillColor 0",
                                      "SetFillStyle 1", "SetLine 1 0"};
    expected.insert(expected.end(), window.Calls.begin(), window.Calls.end());
    // The circle drawn through a run of circles is on the tape once.
    EXPECT_EQ(again.Calls, expected);
    // Circle({40, 50}, 3) appears as a single Circles call with radius 3 and one centre.
    EXPECT_EQ(expected.back(), "Circles 3 40 50");
    EXPECT_TRUE(window.Tape().Replayable());
}

TEST(GraphTape, AClearedPictureKeepsTheClipAndANewGraphDropsIt)
{
    const struct {
        bool clear;
        std::vector<std::string> replayed;
    } cases[] = {
        {true, {"SetForeColor 7", "SetFillColor 0", "SetFillStyle 1", "SetLine 3 2", "SetClip 1 2 30 40", "Line 0 0 1 1"}},
        {false, {"SetForeColor 7", "SetFillColor 0", "SetFillStyle 1", "SetLine 3 2", "Line 0 0 1 1"}},
    };
    for (const auto& c : cases) {
        TapedWindow window;
        window.NewTape();
        window.SetForeColor(7);
        window.SetLine(3, 2);
        window.SetClip({1, 2, 30, 40});
        window.Line({5, 5}, {6, 6});
        // In neither case is the line drawn before this point replayed. Only the cleared picture
        // replays the clip as part of its opening settings.
        if (c.clear)
            window.ClearTape();
        else
            window.NewTape();
        window.Line({0, 0}, {1, 1});
        RecordingBackend again(false, kA4);
        window.Tape().Replay(again);
        EXPECT_EQ(again.Calls, c.replayed) << (c.clear ? "cleared" : "new graph");
    }
}

TEST(GraphTape, AFloodFillSpoilsTheTapeUntilTheNextGraph)
{
    TapedWindow window;
    window.NewTape();
    window.Line({0, 0}, {1, 1});
    // Lines drawn after SpoilTape are not recorded either.
    window.SpoilTape();
    window.Line({2, 2}, {3, 3});
    EXPECT_FALSE(window.Tape().Replayable());
    EXPECT_EQ(window.Tape().Size(), 0u) << "a spoilt tape keeps nothing";
    window.NewTape();
    window.Line({4, 4}, {5, 5});
    EXPECT_TRUE(window.Tape().Replayable());
    EXPECT_EQ(window.Tape().Size(), 2u);
}

}  // namespace
