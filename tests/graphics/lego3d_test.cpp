/*
 * Draws bar columns with VeltLego3d onto a recording backend and reads the recorded calls back.
 * Each column gives three faces in the order +y, +x and top; each face is a filled path, and its
 * fill colour is taken from the SetFillColor that comes before it. The tests check the shading
 * grey for each view angle and the face corners against ViewProjection mapped to pixels. They also
 * check that the caller's fill colour and style survive the call, and that input which cannot be
 * drawn returns a status without recording anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/velt_cls.h"
#include "graphics/view_projection.h"
#include "platform/recording_backend.h"
#include "recorded_calls.h"

namespace {

class Lego : public ::testing::Test {
protected:
    // Every test needs the page set up first, because the pixel mapping used by xUsr2Pixel and by
    // the drawing depends on it.
    void SetUp() override { ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2)); }

    // The faces drawn, each with the fill colour it was drawn in.
    std::vector<std::pair<RgbColor, std::vector<double>>> Faces() const
    {
        std::vector<std::pair<RgbColor, std::vector<double>>> faces;
        RgbColor fill = 0;
        // The fill in force stays with every later face until the next SetFillColor, so a face is
        // paired with the last colour seen before it.
        for (const std::string& c : window.Calls) {
            const RecordedCall call = ParseCall(c);
            if (call.name == "SetFillColor")
                fill = RgbColor(call.numbers[0]);
            // A face path's numbers are its corners as pixel x, y pairs, so a face of four corners
            // gives eight numbers.
            if (call.name == "Path StrokeAndFill")
                faces.push_back({fill, call.numbers});
        }
        return faces;
    }

    RecordingBackend window{false, {20, 28}};
    VeltCls dev;
};

// Builds a grid of one row, indexed from 1, where column i holds the i-th height; Columns({1, 2})
// gives z(1,1) = 1 and z(2,1) = 2.
HeightGrid Columns(std::initializer_list<float> heights)
{
    HeightGrid z(int(heights.size()), 1);
    int i = 1;
    for (const float h : heights)
        z(i++, 1) = h;
    return z;
}

RgbColor Grey(int n) { return Rgb(n, n, n); }

TEST_F(Lego, EachFaceDirectionHasOneGreyForTheView)
{
    // greys 255 x ratio^(1/4): +y |sin t sin p|, +x |sin t cos p|, top |cos t|
    const struct {
        float theta, phi;
        int plusY, plusX, top;
    } views[] = {
        {30, 30, 180, 207, 246},
        {0, 30, 0, 0, 255},    // from above only the tops are seen
        {60, 0, 0, 246, 214},  // the +y faces edge-on
        {90, 30, 214, 246, 3},  // a side view: the top all but edge-on, and no failure
    };
    // For theta 30 and phi 30, the top's ratio is cos 30 = 0.866; its fourth root 0.9647 times 255
    // gives 246. For +y the ratio is 0.5 x 0.5 = 0.25, whose fourth root 0.7071 gives 180.
    for (const auto& v : views) {
        window.Calls.clear();
        ASSERT_EQ(dev.VeltLego3d(14, 10, v.theta, v.phi, 8, 4, 5, Columns({1, 2}), 2, 1, true, false),
                  Plot3DStatus::Drawn);
        const auto faces = Faces();
        // Two columns with three faces each make six faces.
        ASSERT_EQ(faces.size(), 6u) << v.theta;
        // Faces come column by column, each as +y, +x, top, so k steps by three from one column to
        // the next.
        for (std::size_t k = 0; k < faces.size(); k += 3) {
            EXPECT_EQ(faces[k].first, Grey(v.plusY)) << v.theta << ' ' << v.phi;
            EXPECT_EQ(faces[k + 1].first, Grey(v.plusX)) << v.theta << ' ' << v.phi;
            EXPECT_EQ(faces[k + 2].first, Grey(v.top)) << v.theta << ' ' << v.phi;
        }
    }
}

TEST_F(Lego, FacesStandOnTheirBaseCellsAndRiseByTheirHeight)
{
    // two columns along x over a base of 8 x 4: cells x 0..4 and 4..8
    const ViewProjection view(14, 10, 40, 25, 8, 4);
    const float heights[] = {1.5f, -2};
    // The column of height -2 still gives its three faces, with its top below the base.
    ASSERT_EQ(dev.VeltLego3d(14, 10, 40, 25, 8, 4, 5, Columns({1.5f, -2}), 2, 1, false, true), Plot3DStatus::Drawn);
    const auto faces = Faces();
    ASSERT_EQ(faces.size(), 6u);
    for (int i = 1; i <= 2; ++i) {
        const double h = heights[i - 1];
        auto pixel = [&](double x, double y, double z) {
            const UserPoint u = view.Project(x, y, z);
            return std::pair<double, double>{dev.xUsr2Pixel(u.X), dev.yUsr2Pixel(u.Y)};
        };
        // A base 8 wide split over two columns gives cells 4 wide, so column 2 spans x 4 to 8.
        const double x0 = 4 * (i - 1), x1 = 4 * i;
        const std::vector<std::vector<std::pair<double, double>>> want = {
            {pixel(x0, 4, 0), pixel(x1, 4, 0), pixel(x1, 4, h), pixel(x0, 4, h)},  // +y
            {pixel(x1, 4, 0), pixel(x1, 0, 0), pixel(x1, 0, h), pixel(x1, 4, h)},  // +x
            {pixel(x1, 4, h), pixel(x1, 0, h), pixel(x0, 0, h), pixel(x0, 4, h)},  // top
        };
        for (std::size_t f = 0; f < 3; ++f) {
            const auto& got = faces[std::size_t(i - 1) * 3 + f];
            EXPECT_EQ(got.first, 0xFFFFFFu) << "white without shading";
            ASSERT_EQ(got.second.size(), 8u);
            for (std::size_t p = 0; p < 4; ++p) {
                // Corners are compared to within one pixel of the projected position.
                EXPECT_NEAR(got.second[2 * p], want[f][p].first, 1) << "column " << i << " face " << f;
                EXPECT_NEAR(got.second[2 * p + 1], want[f][p].second, 1) << "column " << i << " face " << f;
            }
        }
    }
}

TEST_F(Lego, TheFillIsAsBeforeAndInputItCannotDrawIsRefused)
{
    dev.VeltFillStyle(3);
    dev.VeltFillColor(Rgb(9, 8, 7));
    ASSERT_EQ(dev.VeltLego3d(14, 10, 30, 30, 8, 4, 5, Columns({1}), 1, 1, true, false), Plot3DStatus::Drawn);
    // The fill colour and style set before the call are in force again after the faces are drawn
    // in their own fills.
    EXPECT_EQ(window.FillColor(), Rgb(9, 8, 7));
    EXPECT_EQ(window.FillStyle(), 3);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        HeightGrid z;
        int nx;
        float Vx, theta;
        Plot3DStatus status;
    } cases[] = {
        {"no columns", Columns({1}), 0, 8, 30, Plot3DStatus::BadGridSize},
        {"fewer heights than columns", Columns({1}), 2, 8, 30, Plot3DStatus::HeightsMissing},
        {"a height without a value", Columns({nan}), 1, 8, 30, Plot3DStatus::HeightNotFinite},
        {"a base of no width", Columns({1}), 1, 0, 30, Plot3DStatus::BadBox},
        {"a view without an angle", Columns({1}), 1, 8, nan, Plot3DStatus::BadBox},
    };
    for (const auto& c : cases) {
        window.Calls.clear();
        // Each refused case must return before any call reaches the backend, so nothing is left
        // half drawn.
        EXPECT_EQ(dev.VeltLego3d(14, 10, c.theta, 30, c.Vx, 4, 5, c.z, c.nx, 1, true, false), c.status) << c.what;
        EXPECT_TRUE(window.Calls.empty()) << c.what;
    }
}

}  // namespace
