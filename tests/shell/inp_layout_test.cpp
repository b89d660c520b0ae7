#include "shell/inp_layout.h"

#include <gtest/gtest.h>

#include "platform/recording_surface.h"

namespace {

// "A" is 120.4 x 226.6 twips unrounded: the grid is 120 x 227.
const RecordingSurface kFont(120.4, 226.6);

InpDesc TwoFields(int width1, int width2)
{
    InpDesc desc;
    NewInpDesc(desc, 0, "TORVAN: Prova", 10, 50);
    AddInpRow(desc, {"a", {7, 2, 3}, "1", {7, 6, width1}, "#Number"});
    AddInpRow(desc, {"b", {8, 2, 3}, "2", {8, 6, width2}, "#Number"});
    return desc;
}

TEST(InpLayout, FieldWidthsAndAlignmentsFollowTheSignedWidth)
{
    const struct {
        int Width;
        double Columns;
        bool Right;
    } cases[] = {{-18, 17, true}, {18, 17, false}, {0, 0, false}, {-2, 1, true}, {1, 0, false}};
    for (const auto& c : cases) {
        const InpLayout out = LayoutInputForm(TwoFields(c.Width, 5), kFont, 0, 0, std::nullopt);
        const InpField& field = out.Fields[1];
        EXPECT_DOUBLE_EQ(field.Rect.Width, c.Columns * 120) << c.Width;
        EXPECT_EQ(field.RightAligned, c.Right) << c.Width;
        EXPECT_DOUBLE_EQ(field.Rect.Left, 5 * 120) << c.Width;
        EXPECT_DOUBLE_EQ(field.Rect.Top, 6 * 227 + 5) << c.Width;
        EXPECT_DOUBLE_EQ(field.Rect.Height, 227 + 40) << c.Width;
    }
}

TEST(InpLayout, TheTemplateFieldLiesInRowOnesPlaceAndTheEditorInsideAField)
{
    const InpLayout out = LayoutInputForm(TwoFields(-18, 10), kFont, 0, 0, std::nullopt);
    ASSERT_EQ(out.Fields.size(), 3u);
    EXPECT_DOUBLE_EQ(out.Fields[0].Rect.Top, out.Fields[1].Rect.Top);
    EXPECT_DOUBLE_EQ(out.Fields[0].Rect.Width, out.Fields[1].Rect.Width);

    const InpRect editor = EditorRect(out.Fields[2].Rect, out.Grid);
    EXPECT_DOUBLE_EQ(editor.Left, 5 * 120 + 20);
    EXPECT_DOUBLE_EQ(editor.Top, 7 * 227 + 5 + 20);
    EXPECT_DOUBLE_EQ(editor.Width, 9 * 120 - 40);
    EXPECT_DOUBLE_EQ(editor.Height, 227 - 17);
}

TEST(InpLayout, TitlesAlignOnTheLeftEdgeOfTheirColumn)
{
    InpDesc desc = TwoFields(-18, -18);
    desc.Titles = {{"  Funzione  ", 1, 40, kTitleCentred},  // 8 characters once trimmed: 963.2 twips
                   {"Valore", 4, 40, kTitleEnding},
                   {"Errore", 5, 40, kTitleStarting},
                   {"Errore", 5, 40, 7}};
    const InpLayout out = LayoutInputForm(desc, kFont, 0, 0, std::nullopt);
    const struct {
        double X, Y;
        const char* Text;
    } expected[] = {{39 * 120 - 482, 0, "Funzione"}, {39 * 120 - 722, 3 * 227, "Valore"},
                    {39 * 120, 4 * 227, "Errore"}, {39 * 120, 4 * 227, "Errore"}};
    ASSERT_EQ(out.Titles.size(), 4u);
    for (std::size_t i = 0; i < out.Titles.size(); ++i) {
        EXPECT_DOUBLE_EQ(out.Titles[i].X, expected[i].X) << i;
        EXPECT_DOUBLE_EQ(out.Titles[i].Y, expected[i].Y) << i;
        EXPECT_EQ(out.Titles[i].Text, expected[i].Text) << i;
    }
    ASSERT_EQ(out.Labels.size(), 2u);
    EXPECT_DOUBLE_EQ(out.Labels[1].X, 120);
    EXPECT_DOUBLE_EQ(out.Labels[1].Y, 7 * 227);
}

TEST(InpLayout, SizeButtonsAndPlaceBelowTheCaller)
{
    const WindowRect caller{1000, 2000, 12000, 9000};
    const InpLayout out = LayoutInputForm(TwoFields(-18, -18), kFont, 120, 420, caller);
    EXPECT_DOUBLE_EQ(out.InnerWidth, 50 * 120);
    EXPECT_DOUBLE_EQ(out.InnerHeight, 12 * 227);
    EXPECT_DOUBLE_EQ(out.OuterWidth, 6120);
    EXPECT_DOUBLE_EQ(out.OuterHeight, 12 * 227 + 420);
    EXPECT_DOUBLE_EQ(*out.Top, 2600);
    EXPECT_DOUBLE_EQ(*out.Left, 1000 + (12000 - 6120) / 2.0);

    // "&Rinuncia" is the longer caption: 9 characters.
    const double b = 1.2 * 9 * 120.4;
    EXPECT_DOUBLE_EQ(out.ButtonWidth, b);
    EXPECT_DOUBLE_EQ(out.ButtonHeight, 1.5 * 227);
    EXPECT_DOUBLE_EQ(out.ButtonTop, 10 * 227);
    EXPECT_DOUBLE_EQ(out.RinLeft, 6120 / 4.0 - b / 2);
    EXPECT_DOUBLE_EQ(out.EseLeft, 3 * 6120 / 4.0 - b / 2);

    EXPECT_FALSE(LayoutInputForm(TwoFields(-18, -18), kFont, 120, 420, std::nullopt).Top);
}

}  // namespace
