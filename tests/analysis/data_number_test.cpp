/*
 * Tests the strict number reader for data files and the half-even rounding helper. It also checks
 * that the quick yes-or-no check gives the reader's answer on every text tried.
 */
#include "formula/data_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(ParseDatNumber, AcceptsTheNumbersOfDataFiles)
{
    struct Case {
        const char* text;
        double value;
    };
    // Exponents that underflow are accepted and read as zero, as with 1e-400 and 0.000e999; only
    // an overflow, such as 1e999 below, is refused.
    const Case cases[] = {
        {"0", 0.0},       {"12", 12.0},     {"-3.5", -3.5},     {"+3.", 3.0},       {".25", 0.25},
        {"-.5", -0.5},    {"1e3", 1000.0},  {"1E+3", 1000.0},   {"2.5e-2", 0.025},  {"-1.23457E-100", -1.23457e-100},
        {"1e-400", 0.0},  {"0.000e999", 0.0},
    };
    for (const Case& c : cases) {
        const auto v = ParseDatNumber(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
}

TEST(ParseDatNumber, RefusesEverythingElse)
{
    // Refused here: empty or sign-only text, a comma as decimal mark, a second point or sign, an
    // exponent with no digits or with a fraction, blanks inside, hexadecimal, inf, nan and a D
    // exponent.
    for (const char* text : {"", "+", "-", ".", "1,5", "1.2.3", "e5", "1e", "1e+", "1 2", "0x10", "inf", "nan",
                             "1d5", "--1", "1e5.5", "1e999", "-1e400"})
        EXPECT_FALSE(ParseDatNumber(text).has_value()) << text;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // Ties go to the even integer, so 2.5 gives 2 and 3.5 gives 4; a value that is not a tie, such
    // as 9.7, goes to the nearest integer, 10.
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(9.7), 10.0);
}

}  // namespace

namespace {

// The check of a file asks only whether a text is a number; its answer must
// be the reader's, near the largest double too.
TEST(IsDatNumber, AnswersAsTheReaderDoes)
{
    // Four hundred nines give texts far beyond any double's precision: whole, as a fraction, and
    // scaled by e-100. The test fixes no answer, only that both functions give the same one.
    const std::string digits400(400, '9');
    for (const std::string& text : std::vector<std::string>
         {"0", "-3.5", "+3.", "1e3", "1e-400", "0.000e999", "1.7976931348623157e308", "1.7976931348623159e308",
          "-179769313486231570000e288", "0.00000000000000001e325", "1e308", "1e309", "-1e400", "", "abc", "1e",
          "1,5", digits400, "0." + digits400, "." + digits400 + "e-100"})
        EXPECT_EQ(IsDatNumber(text), ParseDatNumber(text).has_value()) << text;
}

}  // namespace
