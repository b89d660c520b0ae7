/*
 * Checks three number formatters. FmtNumField fills a picture of '#' digits, a '.' point, a "^^^^"
 * exponent and surrounding blanks. FmtNumShort picks the shorter of a plain and a picture form.
 * FmtSigned follows a pattern with a reserved sign position. Table tests pin exact strings,
 * including rounding, renormalised mantissas, and asterisk fills where a number does not fit. A
 * randomised test checks that every result keeps the picture's length and that exponent fields
 * read back close to the value.
 */
#include "shell/number_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct FieldCase {
    double Value;
    const char* Pic;
    const char* Expected;
};

// These are the table's report pictures plus edge pictures: a bare exponent, no digit before the
// point, and blanks only.
const char* const kPictures[] = {
    " ##.#####^^^^ ", "  ##.####^^^^", "#.#######^^^^", "#.######^^^^", "#.####^^^^", "#.###^^^^",
    "#.##^^^^",       "###.####",      "########",      "####",         "#####",      " #####",
    "#.##",           "##",            "#",             "^^^^",         ".#^^^^",     "   ",
};

TEST(FmtNumField, PicturesOfTheReportsAndEdgeCases)
{
    // With one '#' before the point, the mantissa is shown below 1 (0.1234567E+03); with two, it
    // leads with a non-zero digit (1.23457E+02). Where the sign, digits or a three-digit exponent
    // do not fit, the whole field becomes asterisks: 9.99996e99 rounds to 1E+100, which fits
    // "##.####^^^^" but not "#.####^^^^".
    const FieldCase cases[] = {
        // The value 123.4567 in every picture the reports and files use.
        {123.4567, " ##.#####^^^^ ", "  1.23457E+02 "},
        {123.4567, "  ##.####^^^^", "   1.2346E+02"},
        {123.4567, "#.#######^^^^", "0.1234567E+03"},
        {123.4567, "#.######^^^^", "0.123457E+03"},
        {123.4567, "#.####^^^^", "0.1235E+03"},
        {123.4567, "#.###^^^^", "0.123E+03"},
        {123.4567, "#.##^^^^", "0.12E+03"},
        {123.4567, "###.####", "123.4567"},
        {123.4567, "########", "     123"},
        {123.4567, "####", " 123"},
        {123.4567, "#####", "  123"},
        {123.4567, " #####", "   123"},
        // Integer pictures: an integer part of zero shows nothing.
        {0.0, "########", "        "},
        {0.4, "########", "        "},
        {0.6, "########", "       1"},
        {-0.4, "########", "        "},
        {-0.6, "########", "      -1"},
        {2.5, "####", "   3"},
        {-2.5, "####", "  -3"},
        // A point picture: a bare point gets a zero, a minus sign does not.
        {0.5, "###.####", "  0.5000"},
        {-0.5, "###.####", "  -.5000"},
        {1234.5, "###.####", "********"},
        {999.99996, "###.####", "********"},
        {-123.4567, "###.####", "********"},
        {-0.00004, "###.####", "  0.0000"},
        {999.99994, "###.####", "999.9999"},
        // Halves away from zero, judged on the number as typed.
        {1.005, "#.##", "1.01"},
        {-1.005, "##.##", "-1.01"},
        {0.125, "#.##", "0.13"},
        {2.675, "#.##", "2.68"},
        // Exponent form.
        {-123.4567, "#.####^^^^", "-.1235E+03"},
        {0.0, "#.####^^^^", "0.0000E+00"},
        {1e-120, "#.####^^^^", "**********"},
        {1e-99, "#.####^^^^", "0.1000E-98"},
        {0.99996, "#.####^^^^", "0.1000E+01"},
        {-0.999996, "##.####^^^^", "-1.0000E+00"},
        {-0.99996, "##.####^^^^", "-9.9996E-01"},
        {9.99996e99, "#.####^^^^", "**********"},
        {9.999996e99, "##.####^^^^", "1.0000E+100"},
        {9.99994e99, "##.####^^^^", " 9.9999E+99"},
        {1.5e-7, "#.##^^^^", "0.15E-06"},
        {-123.4567, " ##.#####^^^^ ", " -1.23457E+02 "},
        {1e300, "#.######^^^^", "************"},
        {1e300, "##.######^^^^", "1.000000E+300"},
        {0.0, " ##.#####^^^^ ", "  0.00000E+00 "},
        {42.0, "####^^^^", " 420E-01"},
        {42.0, "#^^^^", "4E+01"},
        // A picture of blanks only, and one wider than any number.
        {123.0, "   ", "   "},
        {-1.0 / 3.0, "###.#################", "  -.33333333333333330"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FmtNumField(c.Value, c.Pic), c.Expected) << c.Value << " in [" << c.Pic << "]";
}

// Blanks in the picture stay where they are, and only its character positions become asterisks.
TEST(FmtNumField, NoNumberFillsTheFieldWithAsterisks)
{
    EXPECT_EQ(FmtNumField(std::numeric_limits<double>::quiet_NaN(), " #.##^^^^ "), " ******** ");
    EXPECT_EQ(FmtNumField(-std::numeric_limits<double>::infinity(), "###"), "***");
}

// The fixed seed makes each run the same. Exponents from -320 to 308 reach subnormals and products
// that overflow to infinity, and the 0.0005 steps cross halves between -1 and 1.
TEST(FmtNumField, ResultAlwaysHasThePicturesLength)
{
    std::mt19937_64 gen(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 308);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  9.5,
                                  99.5,
                                  0.95,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 20000; ++i)
        values.push_back(mantissa(gen) * std::pow(10.0, exponent(gen)));
    for (int i = -2000; i <= 2000; ++i)
        values.push_back(i * 0.0005);
    for (const double v : values) {
        for (const char* pic : kPictures) {
            const std::string field = FmtNumField(v, pic);
            ASSERT_EQ(field.size(), std::string(pic).size()) << v << " in [" << pic << "]";
            // Only exponent fields are read back; fixed fields and asterisk fills are skipped.
            if (field.find('*') != std::string::npos || field.find('E') == std::string::npos)
                continue;
            // An exponent field reads back as the value to its precision.
            char* end = nullptr;
            const double back = std::strtod(field.c_str(), &end);
            // A field strtod cannot read, or one that reads back infinite, is left unchecked.
            if (end != field.c_str() && std::isfinite(back)) {
                EXPECT_LE(std::fabs(back - v), std::fabs(v) * 0.05) << v << " in [" << pic << "]";
            }
        }
    }
}

// A leading zero is dropped (".5"), and 1/3 takes the picture form because its plain digits run
// longer. 999999999999999.9 rounds up to a single digit and is written 1E+15.
TEST(FmtNumShort, ShorterOfPlainAndPictureForm)
{
    const std::pair<double, const char*> cases[] = {
        {0.5, ".5"},
        {-0.25, "-.25"},
        {0.0, "0"},
        {1.0 / 3.0, "0.333333E+00"},
        {123.4567, "123.4567"},
        {-42.0, "-42"},
        {1e-5, "1E-05"},
        {1.5e20, "1.5E+20"},
        {0.0001, ".0001"},
        {123456789012345.0, "0.123457E+15"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {12345678.9, "12345678.9"},
        {-1.25e-300, "-1.25E-300"},
    };
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(FmtNumShort(v), expected) << v;
}

// The first character is blank for positive, zero and negative zero, and '-' otherwise. NaN keeps
// that blank and fills the pattern's eleven characters with asterisks.
TEST(FmtSigned, SignPositionIsReserved)
{
    EXPECT_EQ(FmtSigned(123.4567, ".000000E+00"), " .123457E+03");
    EXPECT_EQ(FmtSigned(-123.4567, ".000000E+00"), "-.123457E+03");
    EXPECT_EQ(FmtSigned(0.0, ".000000E+00"), " .000000E+00");
    EXPECT_EQ(FmtSigned(-0.0, ".000000E+00"), " .000000E+00");
    EXPECT_EQ(FmtSigned(0.9999996, ".000000E+00"), " .100000E+01");
    EXPECT_EQ(FmtSigned(2.5, "0.0"), " 2.5");
    // The pattern language's own examples: an integer part of zero shows
    // nothing, and a mantissa that rounds up to 1 is renormalised.
    EXPECT_EQ(FmtSigned(0.5, "#.00"), " .50");
    EXPECT_EQ(FmtSigned(0.0, "#"), " ");
    EXPECT_EQ(FmtSigned(0.99996, ".0000E+00"), " .1000E+01");
    EXPECT_EQ(FmtSigned(-0.5, "#.00"), "-.50");
    EXPECT_EQ(FmtSigned(std::numeric_limits<double>::quiet_NaN(), ".000000E+00"), " ***********");
}

}  // namespace
