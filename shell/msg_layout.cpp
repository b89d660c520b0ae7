#include "shell/msg_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Every width the wrap compares is taken in whole twips (halves to even),
// the same measure as the wrap width, so a paragraph that fits the width is
// never wrapped by a rounding difference.
double WholeWidth(const TextMetric& font, const std::string& text)
{
    return std::nearbyint(font.TextWidth(text));
}

std::vector<std::string> Paragraphs(const std::string& msg)
{
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = msg.find('\r', start);
        out.push_back(msg.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return out;
        start = end + 1;
    }
}

// The number of leading characters of a word that is wider than the line:
// as many as stay narrower than the width, and at least one, so that the
// wrap always moves on.
std::string::size_type CutInsideWord(const TextMetric& font, const std::string& text, double width)
{
    std::string::size_type n = 1;
    while (n < text.size() && WholeWidth(font, text.substr(0, n + 1)) < width)
        ++n;
    return n;
}

// The length of the next line: up to and including the last blank that
// keeps the line narrower than the width, or a cut inside the first word.
std::string::size_type NextLineLength(const TextMetric& font, const std::string& text, double width)
{
    const auto blank = text.find(' ');
    if (blank == std::string::npos || WholeWidth(font, text.substr(0, blank)) > width)
        return CutInsideWord(font, text, width);
    std::string::size_type p = blank + 1;
    for (;;) {
        const auto next = text.find(' ', p);
        if (next == std::string::npos || WholeWidth(font, text.substr(0, next + 1)) >= width)
            return p;
        p = next + 1;
    }
}

enum class EdgeRule { After, Before, AlignStart, AlignEnd, Centre };

EdgeRule HorizontalRule(int code)
{
    switch (code) {
    case -2: return EdgeRule::After;
    case -1: return EdgeRule::Before;
    case 1: return EdgeRule::AlignStart;
    case 2: return EdgeRule::AlignEnd;
    default: return EdgeRule::Centre;
    }
}

EdgeRule VerticalRule(int code)
{
    switch (code) {
    case -2: return EdgeRule::Before;
    case -1: return EdgeRule::After;
    case 1: return EdgeRule::AlignEnd;
    case 2: return EdgeRule::AlignStart;
    default: return EdgeRule::Centre;
    }
}

struct Span {
    double Start = 0;
    double Size = 0;
};

// The box's leading edge on one axis, then kept on the screen (a box larger
// than the screen ends on its far edge). Without a readable caller every
// code centres the box on the screen.
double PlaceOnAxis(EdgeRule rule, const std::optional<Span>& caller, double box, double screen)
{
    double edge = 0;
    if (!caller || rule == EdgeRule::Centre) {
        double centre = caller ? caller->Start + caller->Size / 2 : 0;
        if (centre == 0)
            centre = screen / 2;
        edge = centre - box / 2;
    } else if (rule == EdgeRule::After) {
        edge = caller->Start + caller->Size;
    } else if (rule == EdgeRule::Before) {
        edge = caller->Start - box;
    } else if (rule == EdgeRule::AlignStart) {
        edge = caller->Start;
    } else {
        edge = caller->Start + caller->Size - box;
    }
    if (edge < 0)
        edge = 0;
    if (edge + box > screen)
        edge = screen - box;
    return edge;
}

}  // namespace

double MaxLineWidth(const TextMetric& font, const std::string& msg)
{
    double widest = 0;
    for (const auto& paragraph : Paragraphs(msg))
        widest = std::max(widest, WholeWidth(font, paragraph));
    return widest;
}

std::vector<std::string> WrapParagraph(const TextMetric& font, const std::string& paragraph, double width)
{
    std::vector<std::string> lines;
    std::string rest = paragraph;
    while (WholeWidth(font, rest) > width) {
        const auto length = NextLineLength(font, rest, width);
        lines.push_back(rest.substr(0, length));
        rest.erase(0, length);
    }
    if (!rest.empty())
        lines.push_back(rest);
    return lines;
}

MsgLayout LayoutMsg(const MsgCall& call, const TextMetric& font, const MsgBoxMetrics& box,
                    const std::optional<WindowRect>& caller)
{
    MsgLayout out;
    const int nBot = static_cast<int>(call.CmdCap.size());
    double widestCaption = 0;
    for (const auto& caption : call.CmdCap)
        widestCaption = std::max(widestCaption, font.TextWidth(caption));
    const double b = 1.2 * widestCaption;
    const double g = 0.2 * b;
    const double h = box.ButtonHeight;
    const double s = box.IconSide;
    const double lineHeight = font.TextHeight("A");
    out.ButtonWidth = b;
    out.Gap = g;
    out.ButtonHeight = h;

    out.WrapWidth = std::min(MaxLineWidth(font, call.Msg), std::nearbyint(50 * font.TextWidth("A")));
    std::vector<std::string> lines;
    for (const auto& paragraph : Paragraphs(call.Msg)) {
        for (auto& line : WrapParagraph(font, paragraph, out.WrapWidth))
            lines.push_back(std::move(line));
    }
    const double t = (static_cast<double>(lines.size()) - 0.5) * 2 * lineHeight;
    out.TextBlockHeight = std::max(t, 0.0);

    const bool iconSpace = call.IconNumber != kIconNone;
    const double buttonRow = nBot * b + (nBot + 1) * g;
    const double textRow = out.WrapWidth + 2 * g + (iconSpace ? g + s : 0);
    out.InnerWidth = std::max(buttonRow, textRow);
    out.InnerHeight = h + 2 * g + std::max(iconSpace ? g + s : 0, t > 0 ? g + t : 0);

    const double outerWidth = out.InnerWidth + box.FrameWidth;
    const double outerHeight = out.InnerHeight + box.FrameHeight;
    std::optional<Span> callerX, callerY;
    if (caller) {
        callerX = Span{static_cast<double>(caller->Left), static_cast<double>(caller->Width)};
        callerY = Span{static_cast<double>(caller->Top), static_cast<double>(caller->Height)};
    }
    out.Top = PlaceOnAxis(VerticalRule(call.kVerCen), callerY, outerHeight, box.ScreenHeight);
    out.Left = PlaceOnAxis(HorizontalRule(call.kOriCen), callerX, outerWidth, box.ScreenWidth);

    // The row is centred on the outer width, frame included, as the
    // program's other windows centre their buttons.
    const double firstLeft = (outerWidth - (nBot * b + (nBot - 1) * g)) / 2;
    for (int i = 0; i < nBot; ++i)
        out.ButtonLeft.push_back(firstLeft + i * 1.2 * b);
    out.ButtonTop = out.InnerHeight - g - h;

    out.IconShown = call.IconNumber >= kIconQuestion && call.IconNumber <= kIconStop;
    out.IconTop = (out.InnerHeight - g - h - s) / 2;
    out.IconLeft = call.Msg.empty() ? (out.InnerWidth - s) / 2 : g;

    if (t > 0) {
        const double left = call.IconNumber > 0 ? 2 * g + s : g;
        const double top = out.IconTop + s / 2 - t / 2;
        for (std::size_t k = 0; k < lines.size(); ++k)
            out.Lines.push_back({std::move(lines[k]), left, top + static_cast<double>(k) * 2 * lineHeight});
    }
    return out;
}
