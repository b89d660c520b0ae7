#include "shell/msg_layout.h"

#include "platform/recording_surface.h"

#include <gtest/gtest.h>

namespace {

// "A" is 100 x 200 twips; "&OK" is 300 wide, so b = 360, g = 72; the
// button height is 372 and the icon side 480.
MsgBoxMetrics Screen(double width = 12000, double height = 9000)
{
    MsgBoxMetrics box;
    box.ScreenWidth = width;
    box.ScreenHeight = height;
    return box;
}

MsgCall Call(std::string msg, int icon = kIconNone, std::vector<std::string> caps = {"&OK"}, int ori = 0, int ver = 0)
{
    MsgCall call;
    call.Title = "T";
    call.Msg = std::move(msg);
    call.IconNumber = icon;
    call.CmdCap = std::move(caps);
    call.kOriCen = ori;
    call.kVerCen = ver;
    return call;
}

TEST(MsgLayout, SizePlacementButtonsAndLines)
{
    const std::string longWords = [] {
        std::string s;
        for (int i = 0; i < 12; ++i)
            s += "abcdefghi ";
        return s;
    }();
    const std::string word40(40, 'w');
    const std::optional<WindowRect> noCaller;
    const WindowRect caller{1000, 1000, 6000, 4000};
    MsgBoxMetrics framed = Screen();
    framed.FrameWidth = 120;
    framed.FrameHeight = 400;

    const struct {
        const char* name;
        MsgCall call;
        std::optional<WindowRect> caller;
        MsgBoxMetrics box;
        double innerW, innerH, left, top;
        std::vector<double> buttons;
        std::vector<std::string> lines;
    } cases[] = {
        // One short line: the text row (W + 2g) is wider than the button row.
        {"one line", Call("Hello"), noCaller, Screen(), 644, 788, 5678, 4106, {142}, {"Hello"}},
        // The frame counts for the placement and for centring the buttons.
        {"framed", Call("Hello"), noCaller, framed, 644, 788, 5618, 3906, {202}, {"Hello"}},
        // Wrapped at blanks at 50 x A; each cut line keeps its blank.
        {"wrap at blanks", Call(longWords), noCaller, Screen(), 5144, 1588, 3428, 3706, {2392},
         {longWords.substr(0, 40), longWords.substr(40, 40), longWords.substr(80)}},
        // A word wider than the wrap width is cut inside the word.
        {"long word", Call(std::string(70, 'x')), noCaller, Screen(), 5144, 1188, 3428, 3906, {2392},
         {std::string(49, 'x'), std::string(21, 'x')}},
        // Exactly 50 x A wide: never wrapped.
        {"fits 50 A", Call(word40 + " abcdefghi"), noCaller, Screen(), 5144, 788, 3428, 4106, {2392},
         {word40 + " abcdefghi"}},
        // Empty paragraphs take no line.
        {"empty paragraphs", Call("ab\r\rcd\r"), noCaller, Screen(), 504, 1188, 5748, 3906, {72}, {"ab", "cd"}},
        // An empty message with an icon: icon above the buttons only.
        {"empty with icon", Call("", kIconInformation), noCaller, Screen(), 696, 1068, 5652, 3966, {168}, {}},
        {"empty, no icon", Call(""), noCaller, Screen(), 504, 516, 5748, 4242, {72}, {}},
        // Four buttons in one row, b = 960, g = 192.
        {"four buttons", Call("Hello", kIconNone, {"&Si", "&No", "&Annulla", "&Aiuto"}), noCaller, Screen(), 4800,
         1148, 3600, 3926, {192, 1344, 2496, 3648}, {"Hello"}},
        // Placement codes against the caller (1000, 1000, 6000 x 4000).
        {"centred on caller", Call("Hello"), caller, Screen(), 644, 788, 3678, 2606, {142}, {"Hello"}},
        {"right of, above", Call("Hello", 0, {"&OK"}, -2, -2), caller, Screen(), 644, 788, 7000, 212, {142}, {"Hello"}},
        {"left of, below", Call("Hello", 0, {"&OK"}, -1, -1), caller, Screen(), 644, 788, 356, 5000, {142}, {"Hello"}},
        {"aligned start, bottom", Call("Hello", 0, {"&OK"}, 1, 1), caller, Screen(), 644, 788, 1000, 4212, {142},
         {"Hello"}},
        {"aligned end, top", Call("Hello", 0, {"&OK"}, 2, 2), caller, Screen(), 644, 788, 6356, 1000, {142}, {"Hello"}},
        // Below a caller near the screen's bottom: the box sits on the bottom edge.
        {"below, clamped", Call("Hello", 0, {"&OK"}, 0, -1), WindowRect{1000, 4000, 6000, 4500}, Screen(), 644, 788,
         3678, 8212, {142}, {"Hello"}},
        // A caller partly off the screen, either side.
        {"caller off top-left", Call("Hello"), WindowRect{-3000, -2000, 4000, 3000}, Screen(), 644, 788, 0, 0, {142},
         {"Hello"}},
        {"caller off bottom-right", Call("Hello"), WindowRect{11000, 8000, 4000, 3000}, Screen(), 644, 788, 11356,
         8212, {142}, {"Hello"}},
        // A centre exactly at 0 counts as unreadable: the screen's centre.
        {"centre at 0", Call("Hello"), WindowRect{-3000, -2000, 6000, 4000}, Screen(), 644, 788, 5678, 4106, {142},
         {"Hello"}},
        // Codes that need a caller centre on the screen without one.
        {"code without caller", Call("Hello", 0, {"&OK"}, -2, -1), noCaller, Screen(), 644, 788, 5678, 4106, {142},
         {"Hello"}},
        // A box larger than the screen ends on its bottom and right edges.
        {"larger than screen", Call("Hello"), noCaller, Screen(500, 500), 644, 788, -144, -288, {142}, {"Hello"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingSurface font(100, 200);
        const MsgLayout l = LayoutMsg(c.call, font, c.box, c.caller);
        EXPECT_DOUBLE_EQ(l.InnerWidth, c.innerW);
        EXPECT_DOUBLE_EQ(l.InnerHeight, c.innerH);
        EXPECT_DOUBLE_EQ(l.Left, c.left);
        EXPECT_DOUBLE_EQ(l.Top, c.top);
        ASSERT_EQ(l.ButtonLeft.size(), c.buttons.size());
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_DOUBLE_EQ(l.ButtonLeft[i], c.buttons[i]) << "button " << i + 1;
        EXPECT_DOUBLE_EQ(l.ButtonTop, l.InnerHeight - l.Gap - 372);
        ASSERT_EQ(l.Lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(l.Lines[i].Text, c.lines[i]);
    }
}

TEST(MsgLayout, IconAndTextPositions)
{
    const RecordingSurface font(100, 200);
    const struct {
        int icon;
        bool shown;
        double textLeft;
    } cases[] = {{kIconNone, false, 72}, {kIconQuestion, true, 624}, {kIconStop, true, 624}, {5, false, 624}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        const MsgLayout l = LayoutMsg(Call("ab\rcd", c.icon), font, Screen(), std::nullopt);
        EXPECT_EQ(l.IconShown, c.shown);
        EXPECT_DOUBLE_EQ(l.IconLeft, 72);
        ASSERT_EQ(l.Lines.size(), 2u);
        // The text block (1.5 pitches of 2 x H) is centred on the icon's centre line.
        const double iconCentre = l.IconTop + 240;
        EXPECT_DOUBLE_EQ(l.Lines[0].Y, iconCentre - 300);
        EXPECT_DOUBLE_EQ(l.Lines[1].Y, iconCentre + 100);
        EXPECT_DOUBLE_EQ(l.Lines[0].X, c.textLeft);
        EXPECT_DOUBLE_EQ(l.Lines[1].X, c.textLeft);
        EXPECT_DOUBLE_EQ(l.IconTop, (l.InnerHeight - 72 - 372 - 480) / 2);
    }
}

TEST(MsgLayout, WrapAlwaysMovesOnAndRoundsLikeTheWrapWidth)
{
    // Characters wider than the width: one character per line, no endless loop.
    const RecordingSurface font(100, 200);
    EXPECT_EQ(WrapParagraph(font, "abc", 50), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(WrapParagraph(font, "", 50).empty());

    // 33 characters of 90.4 twips are 2983.2 wide, 2983 in whole twips: the
    // paragraph is the widest one and must not wrap at its own width.
    const RecordingSurface odd(90.4, 200);
    const std::string paragraph = "abcdefghi abcdefghi abcdefghi abc";
    EXPECT_DOUBLE_EQ(MaxLineWidth(odd, paragraph + "\rshort"), 2983);
    const MsgLayout l = LayoutMsg(Call(paragraph + "\rshort"), odd, Screen(), std::nullopt);
    ASSERT_EQ(l.Lines.size(), 2u);
    EXPECT_EQ(l.Lines[0].Text, paragraph);
}

TEST(MsgLayout, ClosingAnswersTheCallersChoice)
{
    MsgCall call = Call("x", kIconNone, {"&Si", "&No"});
    EXPECT_EQ(AnswerOnClose(call), 2);
    call.CloseAnswer = 1;
    EXPECT_EQ(AnswerOnClose(call), 1);
}

}  // namespace
