/*
 * Tests the name-list text helpers. They count comma-separated items, split names from values at a
 * separator, replace substrings and drop blanks. They also pack names into fixed-width,
 * right-aligned fields and check that each name is letters, digits and underscores starting with a
 * letter. Errors go to the log as CR LF lines and set the flag to -1.
 */
#include "formula/name_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(NameLists, CountSplitAndReplace)
{
    EXPECT_EQ(CountListItems(""), 0);
    EXPECT_EQ(CountListItems("x"), 1);
    // Empty items count: two commas make three items.
    EXPECT_EQ(CountListItems(",,"), 3);

    std::string text = " k , m / 1, 2 ";
    std::string values = "old";
    SplitNamesValues(text, values, '/');
    EXPECT_EQ(text, "k , m");
    EXPECT_EQ(values, "1, 2");
    text = "  a,b ";
    SplitNamesValues(text, values, '/');
    EXPECT_EQ(text, "a,b");
    // Without the separator, the values string is emptied.
    EXPECT_EQ(values, "");

    std::string expression = "(-(-x),-y)";
    ReplaceAll(expression, "(-", "(0-");
    ReplaceAll(expression, ",-", ",0-");
    EXPECT_EQ(expression, "(0-(0-x),0-y)");
    EXPECT_EQ(RemoveBlanks(" a b  c "), "abc");
}

TEST(NameLists, PackRightAlignsCutsAndKeepsEmptyItems)
{
    std::string packed = "stale";
    std::string log;
    int flag = -1;
    PackNameList("x,,abcdef", packed, 4, flag, log);
    // At width 4, "x" becomes "   x", the empty item four blanks, and "abcdef" is cut to "abcd".
    EXPECT_EQ(packed, "   x    abcd");
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(log, "* ERR. abcdefNome piu` Lungo di 4 Caratteri, Troncato a abcd\r\n");

    flag = 0;
    log.clear();
    PackNameList("ab", packed, 5, flag, log);
    EXPECT_EQ(packed, "   ab");
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(log.empty());
}

TEST(NameLists, CheckAcceptsLettersDigitsAndUnderscoreInAnyCase)
{
    std::string log;
    int flag = 0;
    // The packed text holds three names of width 4: "   x", "a_1_" and "b2Z9".
    CheckNameList("   xa_1_b2Z9", 3, 4, flag, log);
    EXPECT_EQ(flag, 0);
    CheckNameList("  _a", 1, 4, flag, log);
    EXPECT_EQ(flag, -1);
    flag = -1;
    CheckNameList("  \x82" "a", 1, 4, flag, log);  // accented letter of code page 437
    EXPECT_EQ(flag, -1);
    // One bad name gives two lines: one for its first character and one for the invalid character
    // itself.
    EXPECT_EQ(log, "* ERR. \x82" "a        il Nome NON Inizia con una Lettera\r\n"
                   "* ERR. \x82" "a        \x82    Carattere NON Valido\r\n");
}

}  // namespace
