/*
 * Checks the CP437 table both ways: each of the 256 codes must give the same character as glibc's
 * iconv and convert back to itself. A few characters are checked by value, and characters outside
 * the code page must have no code.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>

namespace {

// glibc's iconv is the independent reference for the whole table.
char32_t IconvCp437(unsigned char code)
{
    iconv_t cd = iconv_open("UTF-32LE", "CP437");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    char in[1] = {static_cast<char>(code)};
    unsigned char out[4] = {};
    char* pin = in;
    char* pout = reinterpret_cast<char*>(out);
    size_t nin = 1, nout = 4;
    EXPECT_NE(iconv(cd, &pin, &nin, &pout, &nout), static_cast<size_t>(-1)) << "code " << int(code);
    iconv_close(cd);
    return out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t(out[3]) << 24);
}

TEST(Cp437, EveryCodeMatchesIconvAndReadsBack)
{
    for (int code = 0; code < 256; ++code) {
        const char32_t u = Cp437ToUnicode(static_cast<unsigned char>(code));
        EXPECT_EQ(u, IconvCp437(static_cast<unsigned char>(code))) << "code " << code;
        // Reading back every code proves that no two codes map to the same character.
        const auto back = UnicodeToCp437(u);
        ASSERT_TRUE(back.has_value()) << "code " << code;
        EXPECT_EQ(*back, code);
    }
}

TEST(Cp437, ProgramSignsAndMissingCharacters)
{
    EXPECT_EQ(Cp437ToUnicode(253), U'\u00B2');  // superscript two
    EXPECT_EQ(Cp437ToUnicode(230), U'\u00B5');  // mu
    EXPECT_EQ(Cp437ToUnicode(229), U'\u03C3');  // sigma
    EXPECT_EQ(Cp437ToUnicode(179), U'\u2502');  // vertical box line
    EXPECT_FALSE(UnicodeToCp437(U'\u20AC').has_value());  // euro sign
    EXPECT_FALSE(UnicodeToCp437(U'\U0001F600').has_value());
}

}  // namespace
