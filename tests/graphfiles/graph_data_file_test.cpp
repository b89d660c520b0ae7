/*
 * Reads a graph data file made of an x legend line, a y legend line, a count line and point lines,
 * skipping % comments and blank lines. The points kept are those present up to the count, so N can
 * come out smaller than the count. A line that is not a point is skipped, and "dx" after the count
 * marks an x uncertainty column. A count above 16383, a negative count, a count that is not a
 * number, or no count at all refuses the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "graphfiles/graph_data_file.h"
#include "support/fresh_dir.h"

namespace {

TEST(ReadGraphDataFile, TakesThePointsPresentUpToTheCountAndRefusesBadHeaders)
{
    struct Case {
        const char* name;
        std::string text;
        bool read;
        std::vector<double> x;  // points 1..N
        bool hasDx = false;
    };
    const std::vector<Case> cases = {
        {"comments", "% c\r\nx\r\n\r\ny\r\n% n\r\n2\r\n1 2 3\r\n% p\r\n\r\n4 5 6\r\n", true, {1, 4}},
        {"fewer present", "x\ny\n3\n1 2 3\n", true, {1}},
        {"more present", "x\ny\n1\n1 2 3\n4 5 6\n", true, {1}},
        {"not a point skipped", "x\ny\n2\n1 2\n7 8 9\nuno 2 3\n4 5 6\n", true, {7, 4}},
        {"x uncertainty", "x\ny\n1 dx\n1 2 0.1 0.2\n", true, {1}, true},
        {"data-file numbers", "x\ny\n1\n.5 -.1234567E+03 1e5\n", true, {0.5}},
        {"none", "x\ny\n0\n", true, {}},
        {"largest count", "x\ny\n16383\n1 2 3\n", true, {1}},
        {"count too large", "x\ny\n16384\n1 2 3\n", false, {}},
        {"negative count", "x\ny\n-1\n", false, {}},
        {"count not a number", "x\ny\nmolti\n1 2 3\n", false, {}},
        {"no count", "% solo\r\nx\r\ny\r\n", false, {}},
    };
    const auto dir = FreshTestDir("graph_data_");
    for (const Case& c : cases) {
        const auto file = (dir / c.name).string();
        std::ofstream(file) << c.text;
        const auto data = ReadGraphDataFile(file);
        ASSERT_EQ(data.has_value(), c.read) << c.name;
        if (!data)
            continue;
        EXPECT_EQ(data->N, static_cast<int>(c.x.size())) << c.name;
        // X is 1-based with an unused slot 0, so only points 1..N are compared.
        EXPECT_EQ(std::vector<double>(data->X.begin() + 1, data->X.end()), c.x) << c.name;
        EXPECT_EQ(data->HasDx, c.hasDx) << c.name;
    }
}

}  // namespace
