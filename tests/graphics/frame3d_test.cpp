/*
 * Tests Frame3D and VeltFrame3d, which draw the frame of a 3D plot box on a recording window. The
 * tests project box points with ViewProjection and compare them with the recorded calls: grid
 * lines and tick marks in a fixed order, and tick labels placed on their anchors as their axis
 * aligns. Axis titles are turned along their edge, and the planes are filled before any line in
 * grey or colour. Tick labels stay at 12 points, while titles scale with the page. Bad input is
 * refused before anything is drawn, and a label array that is too short is grown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "graphics/velt_cls.h"
#include "graphics/view_projection.h"
#include "platform/recording_backend.h"
#include "recorded_calls.h"

namespace {

// Box extents along x, y and z in user units.
constexpr float kVx = 10, kVy = 8, kVz = 5;

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// A box of 10 x 8 x 5 centred at (14, 10): ticks at both ends and the middle
// of x and y, at both ends of z. x has a label per tick, y labels between
// ticks (the first one blank), z a label on its top tick only.
class Frame : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2)); }

    Plot3DStatus Draw(float theta, float phi, bool gray = false, bool col = false)
    {
        // Box centre at (14, 10), with 3, 3 and 2 ticks and 3, 2 and 2 labels for x, y and z.
        return dev.Frame3D(14, 10, theta, phi, kVx, kVy, kVz, Tx, Ty, Tz, 3, 3, 2, Sx, Sy, Sz, 3, 2, 2, false, gray,
                           col, kPlaneColours);
    }
    // Only Text calls in Arial whose quoted text is exactly the given label.
    std::vector<RecordedCall> Texts(const std::string& text) const
    {
        std::vector<RecordedCall> out;
        for (const std::string& c : CallsNamed(window.Calls, "Text Arial '" + text + "'"))
            out.push_back(ParseCall(c));
        return out;
    }
    // The pixel of a box point, unrounded pixels being within one of it.
    std::pair<double, double> Pixel(const ViewProjection& view, double x, double y, double z) const
    {
        // The box point projects to user coordinates, which are then turned into pixels.
        const UserPoint u = view.Project(x, y, z);
        return {dev.xUsr2Pixel(u.X), dev.yUsr2Pixel(u.Y)};
    }

    const std::array<Hsb, 3> kPlaneColours{{{0.1f, 0.5f, 0}, {0.4f, 0.6f, 0}, {0.7f, 0.8f, 0}}};
    std::vector<float> Tx{0, 5, 10}, Ty{0, 4, 8}, Tz{0, 5};
    // The first string of each array is the axis title. The title " Y " is found below as "Y", and
    // the blank labels "  " and "" are never drawn.
    std::vector<std::string> Sx{"X", "0", "5", "10"}, Sy{" Y ", "  ", "b"}, Sz{"Z", "", "h"};
    RecordingBackend window{false, {20, 28}};
    VeltCls dev;
};

TEST_F(Frame, GridLinesRunOverTheFloorAndBackWallsAtTheTicks)
{
    const ViewProjection view(14, 10, 60, 30, kVx, kVy);
    ASSERT_EQ(Draw(60, 30), Plot3DStatus::Drawn);
    const std::vector<std::string> lines = CallsNamed(window.Calls, "Line");
    // Lines come in axis order, three per tick: x at 0..8, y at 9..17 and z at 18..23.
    ASSERT_EQ(lines.size(), 24u);  // three per tick: two grid lines and a tick mark
    auto joins = [&](std::size_t k, double x1, double y1, double z1, double x2, double y2, double z2) {
        const UserPoint a = view.Project(x1, y1, z1), b = view.Project(x2, y2, z2);
        return LineJoins(dev, lines[k], a.X, a.Y, b.X, b.Y);
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const double x = Tx[k], y = Ty[k];
        EXPECT_TRUE(joins(3 * k, x, 0, 0, x, kVy, 0)) << "x grid line on the floor";
        EXPECT_TRUE(joins(3 * k + 1, x, 0, 0, x, 0, kVz)) << "x grid line up the wall y = 0";
        // The tick mark goes down from the front floor edge y = kVy to z = -0.5.
        EXPECT_TRUE(joins(3 * k + 2, x, kVy, 0, x, kVy, -0.5)) << "x tick down from the front edge";
        EXPECT_TRUE(joins(9 + 3 * k, 0, y, 0, kVx, y, 0)) << "y grid line on the floor";
        EXPECT_TRUE(joins(9 + 3 * k + 1, 0, y, 0, 0, y, kVz)) << "y grid line up the wall x = 0";
    }
    for (std::size_t k = 0; k < 2; ++k) {
        const double z = Tz[k];
        // For z only the two grid lines are checked, at 18 + 3k and 18 + 3k + 2.
        EXPECT_TRUE(joins(18 + 3 * k, 0, 0, z, kVx, 0, z)) << "z grid line along the wall y = 0";
        EXPECT_TRUE(joins(18 + 3 * k + 2, 0, 0, z, 0, kVy, z)) << "z grid line along the wall x = 0";
    }
}

TEST_F(Frame, TickLabelsSitOnTheirAnchorsAsTheirAxisAligns)
{
    const ViewProjection view(14, 10, 60, 30, kVx, kVy);
    ASSERT_EQ(Draw(60, 30), Plot3DStatus::Drawn);
    const struct {
        const char* text;
        std::array<double, 3> anchor;  // box point
        double alongWidth, alongHeight;  // which point of the label's box is on it
    } labels[] = {
        {"0", {0, kVy, -1}, 0.5, 0},    // x: top centre
        {"5", {5, kVy, -1}, 0.5, 0},
        {"10", {10, kVy, -1}, 0.5, 0},
        {"b", {-1, 6, kVz}, 0.5, 1},    // y: bottom centre, halfway between ticks 2 and 3
        {"h", {kVx, -1, kVz}, 1, 0.5},  // z: right edge, middle
    };
    for (const auto& l : labels) {
        const std::vector<RecordedCall> texts = Texts(l.text);
        ASSERT_EQ(texts.size(), 1u) << l.text;
        const RecordedCall& t = texts.front();
        // The size is measured in the font and size that the recorded call used.
        const PixelPoint size = window.TextSize(l.text, GraphFont{"Arial", t.numbers[2]});
        const auto [x, y] = Pixel(view, l.anchor[0], l.anchor[1], l.anchor[2]);
        // The recorded position is the label box's top-left corner; adding the fractions of its
        // size must reach the anchor within 1 pixel.
        EXPECT_NEAR(t.numbers[0] + l.alongWidth * size.X, x, 1) << l.text;
        EXPECT_NEAR(t.numbers[1] + l.alongHeight * size.Y, y, 1) << l.text;
        // Tick labels are drawn unturned.
        EXPECT_EQ(t.numbers[3], 0) << l.text;
    }
    EXPECT_TRUE(Texts("").empty()) << "blank labels are not drawn";
    EXPECT_EQ(Texts("b").front().numbers[2], Texts("0").front().numbers[2]) << "all labels at one size";
}

// Tick labels are plain text at 12 points whatever the page's magnification:
// a window at zoom 1 shows its page at half size, the printer at full size.
TEST(FrameLabels, AreTwelvePointsAtEveryZoomWhileTheTitlesFollowThePage)
{
    const struct {
        const char* what;
        bool printer;
        float zoom;
    } cases[] = {
        {"window at zoom 1", false, 1},
        {"window at zoom 3", false, 3},
        {"printer at zoom 1", true, 1},
    };
    for (const auto& c : cases) {
        RecordingBackend backend{c.printer, {20, 28}};
        VeltCls dev;
        ASSERT_TRUE(dev.VeltGrStr(backend, "LANDSCAPE", c.zoom)) << c.what;
        std::vector<std::string> sx{"X", "0", "5", "10"}, sy{"Y", "a", "b"}, sz{"Z", "l", "h"};
        ASSERT_EQ(dev.VeltFrame3d(14, 10, 60, 30, kVx, kVy, kVz, {0, 5, 10}, {0, 4, 8}, {0, 5}, 3, 3, 2, sx, sy, sz, 3,
                                  2, 2, false),
                  Plot3DStatus::Drawn)
            << c.what;
        for (const char* label : {"0", "5", "10", "b", "l", "h"}) {
            const std::vector<std::string> texts = CallsNamed(backend.Calls, std::string("Text Arial '") + label + "'");
            ASSERT_EQ(texts.size(), 1u) << c.what << " " << label;
            EXPECT_EQ(ParseCall(texts.front()).numbers[2], 12) << c.what << " " << label;
        }
        // The titles are typeset text of 14 points on the page: they follow
        // the page's magnification on the device.
        const double pageScale = c.printer ? c.zoom : c.zoom / 2;
        const std::vector<std::string> title = CallsNamed(backend.Calls, "Text Arial 'X'");
        ASSERT_EQ(title.size(), 1u) << c.what;
        EXPECT_DOUBLE_EQ(ParseCall(title.front()).numbers[2], 14 * pageScale) << c.what;
    }
}

TEST_F(Frame, TitlesTurnWithTheirEdgeAndAreCentredWhereTheyTurn)
{
    const struct {
        float theta, phi;
        double xTurn, yTurn;
    } views[] = {
        {60, 30, Degrees(std::atan(0.5 * std::cos(std::numbers::pi / 6) / 0.5)),
         -Degrees(std::atan(0.5 * 0.5 / std::cos(std::numbers::pi / 6)))},
        {45, 0, 90, 0},  // the x side points straight at the viewer
    };
    for (const auto& v : views) {
        window.Calls.clear();
        const ViewProjection view(14, 10, v.theta, v.phi, kVx, kVy);
        ASSERT_EQ(Draw(v.theta, v.phi), Plot3DStatus::Drawn);
        const struct {
            const char* text;
            double turn;
            std::array<double, 3> at;
        } titles[] = {
            {"X", v.xTurn, {kVx / 2, -0.5, kVz + 0.5}},
            {"Y", v.yTurn, {kVx, kVy / 2, -1}},
        };
        for (const auto& title : titles) {
            const std::vector<RecordedCall> glyphs = Texts(title.text);
            ASSERT_EQ(glyphs.size(), 1u) << title.text;
            const RecordedCall& g = glyphs.front();
            EXPECT_NEAR(g.numbers[3], title.turn, 1e-3) << title.text << " at phi " << v.phi;
            // the middle of the glyph's box, turned by the glyph's own angle
            const PixelPoint size = window.TextSize(title.text, GraphFont{"Arial", g.numbers[2]});
            const double a = g.numbers[3] * std::numbers::pi / 180;
            // The top-left corner is moved by half the box, rotated through the glyph's angle;
            // device y grows downwards, hence the signs.
            const double cx = g.numbers[0] + size.X / 2 * std::cos(a) + size.Y / 2 * std::sin(a);
            const double cy = g.numbers[1] - size.X / 2 * std::sin(a) + size.Y / 2 * std::cos(a);
            const auto [x, y] = Pixel(view, title.at[0], title.at[1], title.at[2]);
            EXPECT_NEAR(cx, x, 1.5) << title.text << " at phi " << v.phi;
            EXPECT_NEAR(cy, y, 1.5) << title.text << " at phi " << v.phi;
        }
        ASSERT_EQ(Texts("Z").size(), 1u);
        // The z title always stands at -90 degrees in both views.
        EXPECT_EQ(Texts("Z").front().numbers[3], -90);
    }
}

TEST_F(Frame, PlanesAreFilledBeforeTheLinesInTheirShadeOrColour)
{
    const struct {
        const char* what;
        float theta;
        bool gray, col;
        std::vector<RgbColor> fills;  // wall y = 0, floor, wall x = 0
    } cases[] = {
        {"no fill", 60, false, false, {}},
        // 255 x ratio^(1/4): sin t sin p, cos t, sin t cos p
        {"grey", 60, true, false, {Rgb(207, 207, 207), Rgb(214, 214, 214), Rgb(237, 237, 237)}},
        {"a side view darkens the floor", 90, true, false,
         {Rgb(214, 214, 214), Rgb(3, 3, 3), Rgb(246, 246, 246)}},
        {"colour", 60, false, true,
         {HsbToRgb(0.4, 0.6, 255.0 / 512), HsbToRgb(0.7, 0.8, 255.0 / 512), HsbToRgb(0.1, 0.5, 255.0 / 512)}},
    };
    for (const auto& c : cases) {
        window.Calls.clear();
        // A known fill colour, so the check at the end can show that it is restored.
        dev.VeltFillColor(Rgb(9, 8, 7));
        ASSERT_EQ(Draw(c.theta, 30, c.gray, c.col), Plot3DStatus::Drawn) << c.what;
        std::vector<RgbColor> fills;
        RgbColor fill = 0;
        bool linesBegun = false;
        for (const std::string& call : window.Calls) {
            const RecordedCall r = ParseCall(call);
            if (r.name == "SetFillColor")
                fill = RgbColor(r.numbers[0]);
            if (r.name == "Line")
                linesBegun = true;
            // Every plane fill must come before the first Line, so no plane covers a line.
            if (r.name == "Path Fill") {
                EXPECT_FALSE(linesBegun) << c.what << ": a plane over the lines";
                fills.push_back(fill);
            }
        }
        EXPECT_EQ(fills, c.fills) << c.what;
        EXPECT_EQ(window.FillColor(), Rgb(9, 8, 7)) << c.what;
    }
}

TEST_F(Frame, ALabelArrayTooShortGrowsAndBadInputIsRefused)
{
    std::vector<std::string> grown{"T", "q"};
    // x has 5 ticks and a label count of 0, but only two strings; the array is padded with blanks
    // to five.
    ASSERT_EQ(dev.VeltFrame3d(14, 10, 60, 30, kVx, kVy, kVz, {0, 2, 4, 6, 8}, Ty, Tz, 5, 3, 2, grown, Sy, Sz, 0, 2,
                              2, false),
              Plot3DStatus::Drawn);
    EXPECT_EQ(grown, (std::vector<std::string>{"T", "q", "", "", ""}));
    EXPECT_EQ(Texts("q").size(), 1u) << "the first interval label";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        float Vz;
        std::vector<float> tx;
        int nTx;
        Plot3DStatus status;
    } cases[] = {
        {"a box of no height", 0, {0, 5, 10}, 3, Plot3DStatus::BadBox},
        {"fewer ticks than counted", kVz, {0, 5}, 3, Plot3DStatus::TicksMissing},
        {"a point label missing", kVz, {0, 2, 4, 6}, 4, Plot3DStatus::TicksMissing},
        {"a tick without a value", kVz, {0, nan, 10}, 3, Plot3DStatus::TickNotFinite},
    };
    for (const auto& c : cases) {
        window.Calls.clear();
        // A fresh copy for each case, since the call may grow the array it is given.
        std::vector<std::string> labels = Sx;
        EXPECT_EQ(dev.VeltFrame3d(14, 10, 60, 30, kVx, kVy, c.Vz, c.tx, Ty, Tz, c.nTx, 3, 2, labels, Sy, Sz, c.nTx,
                                  2, 2, false),
                  c.status)
            << c.what;
        // Each refusal returns before any call reaches the window.
        EXPECT_TRUE(window.Calls.empty()) << c.what;
    }
}

}  // namespace
