#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

namespace {

struct DrawnChar {
    std::string font;
    std::string text;
    double x, y, points, angle;
};

// The Text calls of a recording: "Text <font> '<text>' x y points angle".
std::vector<DrawnChar> DrawnChars(const std::vector<std::string>& calls)
{
    std::vector<DrawnChar> chars;
    for (const std::string& call : calls) {
        if (call.rfind("Text ", 0) != 0)
            continue;
        DrawnChar c;
        const std::size_t quote = call.find('\'');
        const std::size_t end = call.rfind('\'');
        c.font = call.substr(5, quote - 6);
        c.text = call.substr(quote + 1, end - quote - 1);
        std::istringstream(call.substr(end + 1)) >> c.x >> c.y >> c.points >> c.angle;
        chars.push_back(c);
    }
    return chars;
}

// A window at scale 2: 15 twips to the pixel. The recording gives every
// character half the font size as width: at 12 points 120 twips (8 pixels),
// a line 240 twips (16 pixels) high, so half the height of "A" is 120 twips.
class TypesetText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
        window.Calls.clear();
    }
    RecordingBackend window{false, {20, 28}};
    VeltCls dev;
};

TEST_F(TypesetText, CentredAndTurnedUpwardsTheTextReadsUpAlongTheVerticalThroughThePoint)
{
    dev.VeltWinPrintString(3000, 3000, 1, 90, 12, false, "abc");
    const std::vector<DrawnChar> chars = DrawnChars(window.Calls);
    ASSERT_EQ(chars.size(), 3u);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].text, std::string(1, "abc"[i]));
        EXPECT_EQ(chars[i].font, "Arial");
        EXPECT_DOUBLE_EQ(chars[i].angle, 90);
        EXPECT_DOUBLE_EQ(chars[i].points, 12);
        // the top of the turned letters lies half a height left of the point
        EXPECT_NEAR(chars[i].x, (3000 - 120) / 15.0, 1e-6) << i;
        // 360 twips of text centred on the point, the first letter lowest
        EXPECT_NEAR(chars[i].y, (3000 + 180 - 120.0 * i) / 15.0, 1e-6) << i;
    }
}

TEST_F(TypesetText, AlignmentMovesTheTextAlongItsLine)
{
    const struct {
        int iCentr;
        double firstX;
    } cases[] = {{0, 3000}, {1, 3000 - 165}, {2, 3000 - 330}, {7, 3000}};  // 330 twips of text
    for (const auto& c : cases) {
        window.Calls.clear();
        dev.VeltWinPrintString(3000, 1500, c.iCentr, 0, 12, c.iCentr == 1, "x^2y");
        const std::vector<DrawnChar> chars = DrawnChars(window.Calls);
        ASSERT_EQ(chars.size(), 3u) << c.iCentr;
        EXPECT_NEAR(chars[0].x, c.firstX / 15, 1e-6) << c.iCentr;
        EXPECT_NEAR(chars[0].y, (1500 - 120) / 15.0, 1e-6) << "the middle of the height at the point";
        EXPECT_NEAR(chars[1].x, (c.firstX + 120) / 15, 1e-6) << c.iCentr;
        EXPECT_NEAR(chars[1].y, (1500 - 120 - 60) / 15.0, 1e-6) << "raised by a quarter of the height";
        EXPECT_DOUBLE_EQ(chars[1].points, 9);
        EXPECT_NEAR(chars[2].x, (c.firstX + 210) / 15, 1e-6) << c.iCentr;
    }
}

TEST_F(TypesetText, SymbolLettersAreDrawnInTheSymbolFontAndScaledByTheDevice)
{
    RecordingBackend printer(true, {20, 28}, 600);
    VeltCls paper;
    ASSERT_TRUE(paper.VeltGrStr(printer, "PORTRAIT", 1.5f));
    printer.Calls.clear();
    paper.VeltWPrint(2, 3, 0, 0, 10, "\\\\D\\\\{ab}=1");
    const std::vector<DrawnChar> chars = DrawnChars(printer.Calls);
    ASSERT_EQ(chars.size(), 5u);
    const std::string fonts[] = {"Symbol", "Symbol", "Symbol", "Arial", "Arial"};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].font, fonts[i]) << i;
        EXPECT_DOUBLE_EQ(chars[i].points, 15) << "the printer magnifies by the graph's scale";
    }
}

TEST_F(TypesetText, ATextThatCannotBePlacedDrawsNothingAndDoesNotFail)
{
    dev.VeltWinPrintString(std::nan(""), 100, 0, 0, 12, false, "abc");
    dev.VeltWinPrintString(100, 100, 0, INFINITY, 12, false, "abc");
    dev.VeltWPrint(2, 2, 0, 0, 12, "");
    EXPECT_TRUE(DrawnChars(window.Calls).empty());
}

}  // namespace
