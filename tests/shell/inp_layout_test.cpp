/*
 * Checks that LayoutInputForm turns an input-form description into twip rectangles on a character
 * grid measured from a RecordingSurface, and that EditorRect insets an editor inside a field. Each
 * test builds a two-row description with TwoFields, lays it out and compares fields, titles,
 * labels, buttons, message line, size and placement with numbers worked out from the 120 x 317
 * grid. Grid places in the description count from one: row 7, column 6 comes out at Top 6 * 317
 * and Left 5 * 120.
 */
#include "shell/inp_layout.h"

#include <gtest/gtest.h>

#include "platform/recording_surface.h"

namespace {

// "A" is 120.4 x 226.6 twips unrounded: the grid is 120 x 317, a row
// being the font's height and 90 twips of leading, half of it above the
// printed texts.
const RecordingSurface kFont(120.4, 226.6);

// Rows "a" and "b" put their fields at rows 7 and 8, column 6, and only the two signed widths vary
// between tests.
InpDesc TwoFields(int width1, int width2)
{
    InpDesc desc;
    NewInpDesc(desc, InpPurposeCode::None, "TORVAN: Prova", 10, 50);
    AddInpRow(desc, {"a", {7, 2, 3}, "1", {7, 6, width1}, "#Number"});
    AddInpRow(desc, {"b", {8, 2, 3}, "2", {8, 6, width2}, "#Number"});
    return desc;
}

TEST(InpLayout, FieldWidthsAndAlignmentsFollowTheSignedWidth)
{
    // A width becomes |width| - 1 columns, never below zero, and a minus sign right-aligns. For
    // example, -18 gives 17 * 120 = 2040 twips right-aligned, and 1 gives an empty left-aligned
    // field.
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
        EXPECT_DOUBLE_EQ(field.Rect.Top, 6 * 317) << c.Width;
        EXPECT_DOUBLE_EQ(field.Rect.Height, 317) << c.Width;
    }
}

TEST(InpLayout, TheTemplateFieldLiesInRowOnesPlaceAndTheEditorInsideAField)
{
    const InpLayout out = LayoutInputForm(TwoFields(-18, 10), kFont, 0, 0, std::nullopt);
    // Fields holds one entry more than the rows: Fields[0] takes row "a"'s place and width, and
    // the rows follow from index 1.
    ASSERT_EQ(out.Fields.size(), 3u);
    EXPECT_DOUBLE_EQ(out.Fields[0].Rect.Top, out.Fields[1].Rect.Top);
    EXPECT_DOUBLE_EQ(out.Fields[0].Rect.Width, out.Fields[1].Rect.Width);

    // Row "b" with width 10 spans 9 columns, which is 1080 twips. The 20-twip inset on each side
    // leaves 1040 x 277.
    const InpRect editor = EditorRect(out.Fields[2].Rect);
    EXPECT_DOUBLE_EQ(editor.Left, 5 * 120 + 20);
    EXPECT_DOUBLE_EQ(editor.Top, 7 * 317 + 20);
    EXPECT_DOUBLE_EQ(editor.Width, 9 * 120 - 40);
    EXPECT_DOUBLE_EQ(editor.Height, 317 - 40);
}

// Descenders were cut where a field covered the bottom of the one above it
// and where the editor was lower than a line of text.
TEST(InpLayout, FieldsOfConsecutiveRowsTouchAndTheEditorHoldsALineWithRoomForTheBorder)
{
    const InpLayout out = LayoutInputForm(TwoFields(-18, -18), kFont, 0, 0, std::nullopt);
    const InpRect& upper = out.Fields[1].Rect;
    const InpRect& lower = out.Fields[2].Rect;
    EXPECT_DOUBLE_EQ(upper.Top + upper.Height, lower.Top);
    // The editor's 277 twips hold the 226.6 of "A" plus three pixels of 15, with 5.4 to spare.
    const double onePixel = 15;
    const InpRect editor = EditorRect(upper);
    EXPECT_GE(editor.Height, kFont.TextHeight("A") + 3 * onePixel);
    EXPECT_GE(editor.Top, upper.Top + onePixel);
    EXPECT_LE(editor.Top + editor.Height, upper.Top + upper.Height - onePixel);
}

TEST(InpLayout, TitlesAlignOnTheLeftEdgeOfTheirColumn)
{
    InpDesc desc = TwoFields(-18, -18);
    // Each X is worked from column 40's edge, 39 * 120 = 4680. Centred takes off half the trimmed
    // width rounded (481.6 becomes 482), ending takes off the whole width (722.4 becomes 722), and
    // starting and the unknown code 7 take off nothing. Y is the rows above times 317, plus 45.
    desc.Titles = {{"  Funzione  ", 1, 40, kTitleCentred},  // 8 characters once trimmed: 963.2 twips
                   {"Valore", 4, 40, kTitleEnding},
                   {"Errore", 5, 40, kTitleStarting},
                   {"Errore", 5, 40, 7}};
    const InpLayout out = LayoutInputForm(desc, kFont, 0, 0, std::nullopt);
    const struct {
        double X, Y;
        const char* Text;
    } expected[] = {{39 * 120 - 482, 45, "Funzione"}, {39 * 120 - 722, 3 * 317 + 45, "Valore"},
                    {39 * 120, 4 * 317 + 45, "Errore"}, {39 * 120, 4 * 317 + 45, "Errore"}};
    ASSERT_EQ(out.Titles.size(), 4u);
    for (std::size_t i = 0; i < out.Titles.size(); ++i) {
        EXPECT_DOUBLE_EQ(out.Titles[i].X, expected[i].X) << i;
        EXPECT_DOUBLE_EQ(out.Titles[i].Y, expected[i].Y) << i;
        EXPECT_EQ(out.Titles[i].Text, expected[i].Text) << i;
    }
    ASSERT_EQ(out.Labels.size(), 2u);
    EXPECT_DOUBLE_EQ(out.Labels[1].X, 120);
    EXPECT_DOUBLE_EQ(out.Labels[1].Y, 7 * 317 + 45);  // half the leading down, level with its field's text
}

TEST(InpLayout, SizeButtonsMessageLineAndPlaceBelowTheCaller)
{
    const WindowRect caller{1000, 2000, 12000, 9000};
    // The 120 and 420 are added to the inner size, giving 6120 x 4541. The form is centred across
    // the caller, so Left is 3940.
    const InpLayout out = LayoutInputForm(TwoFields(-18, -18), kFont, 120, 420, caller);
    EXPECT_DOUBLE_EQ(out.InnerWidth, 50 * 120);
    EXPECT_DOUBLE_EQ(out.InnerHeight, 13 * 317);
    EXPECT_DOUBLE_EQ(out.OuterWidth, 6120);
    EXPECT_DOUBLE_EQ(out.OuterHeight, 13 * 317 + 420);
    EXPECT_DOUBLE_EQ(*out.Top, 2600);
    EXPECT_DOUBLE_EQ(*out.Left, 1000 + (12000 - 6120) / 2.0);

    // "&Rinuncia" is the longer caption: 9 characters.
    const double b = 1.2 * 9 * 120.4;
    // 1.2 times the nine-character caption gives 1300.32 twips, and each button centres on a
    // quarter line of the outer width.
    EXPECT_DOUBLE_EQ(out.ButtonWidth, b);
    EXPECT_DOUBLE_EQ(out.ButtonHeight, 1.5 * 317);
    EXPECT_DOUBLE_EQ(out.ButtonTop, 10 * 317);
    EXPECT_DOUBLE_EQ(out.RinLeft, 6120 / 4.0 - b / 2);
    EXPECT_DOUBLE_EQ(out.EseLeft, 3 * 6120 / 4.0 - b / 2);

    // The refusal's line spans the form below the buttons.
    EXPECT_GT(out.Message.Top, out.ButtonTop + out.ButtonHeight);
    EXPECT_LE(out.Message.Top + out.Message.Height, out.InnerHeight);
    EXPECT_DOUBLE_EQ(out.Message.Left, 0);
    EXPECT_DOUBLE_EQ(out.Message.Width, out.InnerWidth);

    EXPECT_FALSE(LayoutInputForm(TwoFields(-18, -18), kFont, 120, 420, std::nullopt).Top);
}

}  // namespace
