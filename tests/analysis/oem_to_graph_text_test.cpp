#include "analysis/oem_to_graph_text.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(OemToGraphText, WholeTable)
{
    const std::map<int, std::string> table = {
        {159, "A"},     {171, "1/2"},   {172, "1/4"},   {224, "\\\\a"}, {225, "\\\\b"}, {226, "\\\\G"},
        {227, "\\\\p"}, {228, "\\\\S"}, {229, "\\\\s"}, {230, "\\\\m"}, {231, "\\\\t"}, {232, "\\\\f"},
        {233, "\\\\q"}, {234, "\\\\W"}, {235, "\\\\d"}, {248, "^o"},    {252, "^n"},    {253, "^2"},
    };
    for (int code = 128; code < 256; ++code) {
        const auto it = table.find(code);
        const std::string expected = it == table.end() ? "??" : it->second;
        EXPECT_EQ(OemToGraphText(std::string(1, static_cast<char>(code))), expected) << code;
    }
}

TEST(OemToGraphText, KeepsPlainCharactersAndGoesOnAfterAReplacement)
{
    // A replacement in the middle of a string leaves the text around it unchanged, and two
    // replacements in a row both apply.
    EXPECT_EQ(OemToGraphText("  t [\xe6s] \\x"), "  t [\\\\ms] \\x");
    EXPECT_EQ(OemToGraphText("\xe0\xe1"), "\\\\a\\\\b");
    const std::string ascii = "% plain #text\t~";
    EXPECT_EQ(OemToGraphText(ascii), ascii);
}

}  // namespace
