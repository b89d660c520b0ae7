/*
 * Tests the figure-file language helpers: GraphLogicalLines turns physical lines into logical
 * commands, SplitGraphArgs reads argument lists against a GraParTable, the table applies its own
 * definition rules, and RewriteFunExpr puts parameter values into function expressions. Tests that
 * need parameters first fill a table with DefineParamList. Each test then runs a list of cases and
 * streams the input into every failure message, so the failing case is named.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphfiles/gra_par_table.h"
#include "graphfiles/graph_lines.h"
#include "graphfiles/rewrite_fun_expr.h"
#include "graphfiles/split_graph_args.h"

namespace {

// Puts an empty element before the given lines, and each case reaches GraphLogicalLines in that
// shape; the expected logical lines carry no such element.
std::vector<std::string> Physical(std::vector<std::string> lines)
{
    lines.insert(lines.begin(), "");
    return lines;
}

TEST(GraphLines, TrimsJoinsContinuationsAndLetsACommentSwallowTheNextLine)
{
    struct Case {
        std::vector<std::string> physical;
        std::vector<std::string> logical;
    };
    // Each line is trimmed, and a trailing "&" is dropped and the next line appended. For example,
    // "\\LINEA(0, &", "  0,10 &  " and "  ,10)" give "\\LINEA(0, " + "0,10 " + ",10)". Blank lines
    // stay as empty logical lines, a lone "&" line vanishes into the next line, and a final "&"
    // with nothing after it is simply dropped.
    const std::vector<Case> cases = {
        {{"  \\xscala( 0,10, 0 , 1 )   "}, {"\\xscala( 0,10, 0 , 1 )"}},
        {{"\\LINEA(0, &", "  0,10 &  ", "  ,10)"}, {"\\LINEA(0, 0,10 ,10)"}},
        {{"\\SCRIVI(1,2&", "   ,0,0,12,Tempo)"}, {"\\SCRIVI(1,2,0,0,12,Tempo)"}},
        // A comment that ends with "&" takes the command below into itself.
        {{"% nota &", "\\LINEA(0,0,1,1)", "\\AREA(0,0,1,1)"}, {"% nota \\LINEA(0,0,1,1)", "\\AREA(0,0,1,1)"}},
        {{"", "   ", "% c"}, {"", "", "% c"}},
        {{"\\LINEA(0,0,&"}, {"\\LINEA(0,0,"}},
        {{"&", "&", "x"}, {"x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphLogicalLines(Physical(c.physical)), c.logical) << c.physical.front();
}

TEST(SplitGraphArgs, ReadsNumbersNamesAndIntegersAndKeepsTheRestAsWritten)
{
    GraParTable table;
    // k and Xcmi are defined so that names in the argument lists below can resolve to 2 and -3.5.
    DefineParamList(table, "k=2, Xcmi=-3.5");
    struct Case {
        std::string args;
        int nNum, nInt;
        bool err;
        std::vector<double> numbers;
        std::vector<int> integers;
        std::string rest;
    };
    // The first nNum fields are read as numbers and the next nInt fields as integers rounded half
    // to even (2.5→2, 3.5→4, -32768.5→-32768); 32767.5 rounds past 32767 and is an error. Whatever
    // follows is kept as written, spaces included. Too few fields, an empty field, two numbers
    // separated only by a blank, or a name the cases treat as unknown are all errors.
    const std::vector<Case> cases = {
        {" 0,10, 0 , 1 ", 4, 0, false, {0, 10, 0, 1}, {}, ""},
        {".5,-.5E+01,1e5,-.1234567E+03", 4, 0, false, {0.5, -5, 1e5, -123.4567}, {}, ""},
        {"k,-k,x,Xcmi", 4, 0, false, {2, -2, 0, -3.5}, {}, ""},
        {"1,2,3,4,5,1,Tempo, s", 5, 1, false, {1, 2, 3, 4, 5}, {1}, "Tempo, s"},
        {"1,2,0,0,12, testo ", 2, 3, false, {1, 2}, {0, 0, 12}, " testo "},
        {"1,2,2.5,3.5,-32768.5", 2, 3, false, {1, 2}, {2, 4, -32768}, ""},
        {"1,2,3,4,extra, more", 4, 0, false, {1, 2, 3, 4}, {}, "extra, more"},
        {"1,32767.5", 1, 1, true, {}, {}, ""},
        {"1,2,3", 4, 0, true, {}, {}, ""},
        {"1,2,K,4", 4, 0, true, {}, {}, ""},
        {"1,2,-x,4", 4, 0, true, {}, {}, ""},
        {"9z,1,2,3", 4, 0, true, {}, {}, ""},
        {"1,,2,3", 4, 0, true, {}, {}, ""},
        {"1 2,3,4,5", 4, 0, true, {}, {}, ""},
    };
    for (const Case& c : cases) {
        const GraphArgs a = SplitGraphArgs(table, c.args, c.nNum, c.nInt);
        EXPECT_EQ(a.Err, c.err) << c.args;
        if (c.err)
            continue;
        // ASSERT stops the case before the index loop below could read past Numbers.
        ASSERT_EQ(a.Numbers.size(), c.numbers.size()) << c.args;
        for (std::size_t k = 0; k < c.numbers.size(); ++k)
            EXPECT_NEAR(a.Numbers[k], c.numbers[k], 1e-9 * (1 + std::abs(c.numbers[k]))) << c.args;
        EXPECT_EQ(a.Integers, c.integers) << c.args;
        EXPECT_EQ(a.Rest, c.rest) << c.args;
    }
}

TEST(GraParTable, DefinesValidItemsOnlyAndRedefinitionReplaces)
{
    GraParTable table;
    // Only a, bb and E3 are kept. Among the refused items are a name starting with a digit, a
    // non-numeric value, a missing name or value, and 1e300, which lies beyond single precision.
    DefineParamList(table, "a=1, bb=2.5, lungo1=3, 9z=4, c=d, x=5, novalue, =3, big=1e300, E3 = -.5E+01");
    EXPECT_EQ(table.GraParValues.size(), 3u);
    EXPECT_EQ(table.Find("a"), 1.0f);
    EXPECT_EQ(table.Find("bb"), 2.5f);
    EXPECT_EQ(table.Find("E3"), -5.0f);
    // Redefining a name replaces its value in place, so the count stays at 3.
    DefineParam(table, " a = 7 ");
    EXPECT_EQ(table.Find("a"), 7.0f);
    EXPECT_EQ(table.GraParValues.size(), 3u);
    // Lookup is exact and case-sensitive: "A" does not find "a", and "b" does not match "bb".
    EXPECT_FALSE(table.Find("A"));
    EXPECT_FALSE(table.Find("b"));
    // Values are single precision, as the figure texts write them.
    DefineParam(table, "p=0.1");
    EXPECT_EQ(*GraphArgValue(table, "p"), static_cast<double>(0.1f));
}

TEST(RewriteFunExpr, ReplacesParameterWordsOnly)
{
    GraParTable table;
    DefineParamList(table, "a=2, b=0.5, c=-1, E3=7, ab=3, big=1.5e20");
    struct Case {
        std::string expr, rewritten;
    };
    // Only whole parameter words are replaced. Negative values are wrapped in parentheses and
    // blanks are removed. An exponent such as the E3 in 1.5E3 is part of its number, while a
    // standalone E3 is a parameter. Unknown names and a name followed by "(" stay as they are, and
    // 1.5e20 is written as 1.5E+20.
    const std::vector<Case> cases = {
        {"a*EXP(-b*x)", "2*EXP(-0.5*x)"},
        {"c-x", "(-1)-x"},
        {"a - c * x", "2-(-1)*x"},
        {"1.5E-3*x", "1.5E-3*x"},
        {"1.5E3+x", "1.5E3+x"},
        {"1.5e3+E3", "1.5e3+7"},
        {"ab*a+b", "3*2+0.5"},
        {"big*x", "1.5E+20*x"},
        {"SIN(q*x)", "SIN(q*x)"},
        {"a(x)", "a(x)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewriteFunExpr(table, c.expr), c.rewritten) << c.expr;
}

}  // namespace
