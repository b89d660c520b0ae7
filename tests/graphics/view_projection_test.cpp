/*
 * Checks where ViewProjection puts points of a kVx by kVy base box. The centre of the base lands
 * on kXoc, kYoc, and theta goes from looking straight down at 0 to looking horizontally along x at
 * 90.
 */
#include <gtest/gtest.h>

#include "graphics/view_projection.h"

namespace {

constexpr double kXoc = 12, kYoc = 8, kVx = 6, kVy = 4;

TEST(ViewProjection, LookingHorizontallyAlongXShowsYAcrossAndHeightsUp)
{
    // At theta 90 the result ignores x: y runs across, centred by kVy / 2, and z runs up unscaled.
    const ViewProjection view(kXoc, kYoc, 90, 0, kVx, kVy);
    for (const double x : {0.0, 3.0, 6.0}) {
        for (const double y : {0.0, 1.5, 4.0}) {
            for (const double z : {-2.0, 0.0, 5.0}) {
                const UserPoint p = view.Project(x, y, z);
                EXPECT_NEAR(p.X, kXoc + y - kVy / 2, 1e-6) << x << ' ' << y << ' ' << z;
                EXPECT_NEAR(p.Y, kYoc + z, 1e-6) << x << ' ' << y << ' ' << z;
            }
        }
    }
}

TEST(ViewProjection, LookingStraightDownShowsTheFlatGrid)
{
    const ViewProjection view(kXoc, kYoc, 0, 0, kVx, kVy);
    // At theta 0, z never moves the point.
    for (const double z : {-3.0, 0.0, 7.0}) {
        const UserPoint p = view.Project(1.5, 3, z);
        EXPECT_DOUBLE_EQ(p.X, kXoc + 3 - kVy / 2);
        EXPECT_DOUBLE_EQ(p.Y, kYoc + kVx / 2 - 1.5);  // x runs down the page
    }
}

TEST(ViewProjection, GridPointsSpreadEvenlyOverTheBase)
{
    const struct {
        double theta, phi;
    } views[] = {{30, 20}, {60, 135}, {90, -45}, {0, 270}};
    for (const auto& v : views) {
        const ViewProjection view(kXoc, kYoc, v.theta, v.phi, kVx, kVy);
        // GridPoint(i, j, 4, 5, z) is node (i, j) of a 4 by 5 grid on 1-based indices. i = 4 gives
        // x = 3 * 6 / 3 = kVx, the far edge.
        for (const auto& [i, j] : {std::pair{1, 1}, {4, 1}, {1, 5}, {3, 2}, {4, 5}}) {
            const UserPoint grid = view.GridPoint(i, j, 4, 5, 1.25);
            const UserPoint box = view.Project((i - 1) * kVx / 3, (j - 1) * kVy / 4, 1.25);
            EXPECT_NEAR(grid.X, box.X, 1e-12) << v.theta << ' ' << v.phi << ' ' << i << ' ' << j;
            EXPECT_NEAR(grid.Y, box.Y, 1e-12) << v.theta << ' ' << v.phi << ' ' << i << ' ' << j;
        }
        const UserPoint centre = view.Project(kVx / 2, kVy / 2, 0);
        EXPECT_NEAR(centre.X, kXoc, 1e-12);
        EXPECT_NEAR(centre.Y, kYoc, 1e-12);
    }
}

}  // namespace
