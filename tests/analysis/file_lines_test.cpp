#include "platform/file_lines.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(SplitFileLines, LineEnds)
{
    struct Case {
        const char* text;
        Lines lines;  // element 0 is always empty
    };
    const Case cases[] = {
        {"", {""}},
        {"a\r\nb\r\n", {"", "a", "b"}},
        {"a\r\nb", {"", "a", "b"}},
        {"a\nb\n", {"", "a", "b"}},
        {"a\n\r\nb", {"", "a", "", "b"}},
        {"a\rb\r\n\r", {"", "a\rb", "\r"}},
        {"a\r\r\n", {"", "a\r"}},
        {"\r\n\r\n", {"", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitFileLines(c.text), c.lines) << c.text;
}

TEST(ReadFileLines, MissingFileHasNoLines)
{
    EXPECT_EQ(ReadFileLines(std::string(TORVAN_TEST_DATA) + "/no_such_file.dat"), Lines{""});
}

}  // namespace
