/*
 * Tests LayoutEdi, which sizes the editor window from text metrics. The text area holds 80 by 25
 * characters plus 300 twips, and the outer size adds the frame. The window is placed below the
 * main window and centred on it, and a character panel has 16 by 8 cells.
 */
#include "shell/edi_layout.h"

#include <gtest/gtest.h>

namespace {

// "A" measures 120.5 x 226.5 twips; among the codes 128 to 255 the block
// (219) is wider, 130.5, and the box-drawing cross (197) higher, 240.5:
// halves round to even.
class UnevenFont : public TextMetric {
public:
    double TextWidth(const std::string& text) const override
    {
        return static_cast<unsigned char>(text[0]) == 219 ? 130.5 : 120.5;
    }
    double TextHeight(const std::string& text) const override
    {
        return static_cast<unsigned char>(text[0]) == 197 ? 240.5 : 226.5;
    }
};

TEST(EdiLayout, AreaOf80By25CharactersAndTheWindowBelowTheMainWindow)
{
    const EdiMetrics frame{120, 900};
    const WindowRect main{1000, 2000, 12000, 9000};
    const EdiLayout out = LayoutEdi(UnevenFont(), frame, main);
    // Sizes are rounded half to even before use: 120.5 gives 120 and 226.5 gives 226.
    EXPECT_EQ(out.AreaWidth, 80 * 120 + 300);
    EXPECT_EQ(out.AreaHeight, 25 * 226 + 300);
    EXPECT_EQ(out.OuterWidth, out.AreaWidth + 120);
    EXPECT_EQ(out.OuterHeight, out.AreaHeight + 900);
    ASSERT_TRUE(out.Top && out.Left);
    EXPECT_EQ(*out.Top, 2300);
    EXPECT_EQ(*out.Left, 1000 + (12000 - out.OuterWidth) / 2);
    EXPECT_FALSE(LayoutEdi(UnevenFont(), frame, std::nullopt).Left);
}

TEST(EdiLayout, PanelCellsFromTheLargestCharacter)
{
    const EdiLayout out = LayoutEdi(UnevenFont(), EdiMetrics{120, 900}, std::nullopt);
    // A cell is three times the widest character (130.5, rounded to 130) and 40 twips taller than
    // the highest one (240.5, rounded to 240).
    EXPECT_EQ(out.ChrCellW, 3 * 130);
    EXPECT_EQ(out.ChrCellH, 240 + 40);
    EXPECT_EQ(out.PanelWidth, 16 * 390 + 300);
    EXPECT_EQ(out.PanelHeight, 8 * 280 + 300);
    EXPECT_EQ(out.PanelLeft, (out.OuterWidth - out.PanelWidth) / 2);

    const struct {
        int Index;
        double Left, Top;
    } cells[] = {{0, 150, 200}, {15, 150 + 15 * 390, 200}, {16, 150, 200 + 280}, {127, 150 + 15 * 390, 200 + 7 * 280}};
    for (const auto& c : cells) {
        EXPECT_EQ(PanelCellLeft(out, c.Index), c.Left) << c.Index;
        EXPECT_EQ(PanelCellTop(out, c.Index), c.Top) << c.Index;
    }
}

}  // namespace
