/*
 * Tests RefreshPace, whose Due() is true on the first call and afterwards only when at least a
 * tenth of a second has passed since the last true answer; a clock that goes back also counts as
 * due.
 */
#include "shell/refresh_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RefreshPace, FirstAtOnceThenOncePerTenthOfASecond)
{
    const struct {
        const char* name;
        std::vector<double> times;
        std::vector<bool> due;
    } cases[] = {
        {"steady steps", {8, 8.0625, 8.125, 8.1875, 8.25}, {true, false, true, false, true}},
        {"measured from the last shown", {0, 0.06, 0.12, 0.17, 0.23}, {true, false, true, false, true}},
        {"a long pause", {0, 5, 5.01}, {true, true, false}},
        {"a clock that went back", {10, 3, 3.05}, {true, true, false}},
    };
    for (const auto& c : cases) {
        std::size_t i = 0;
        // The clock reads c.times[i] by reference, so each Due() call sees the time of the loop's
        // current step.
        RefreshPace pace([&] { return c.times[i]; });
        for (i = 0; i < c.times.size(); ++i)
            EXPECT_EQ(pace.Due(), c.due[i]) << c.name << " at " << c.times[i];
    }
}

}  // namespace
