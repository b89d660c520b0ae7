#pragma once
// The layout of the message box, computed in twips from the box's font:
// button row, word-wrapped text, icon, box size and its place on the screen.
#include <optional>
#include <string>
#include <vector>

#include "platform/text_metric.h"
#include "platform/window_rect.h"
#include "shell/message_box.h"

// What the layout needs to know of the box's window and of the screen,
// all in twips.
struct MsgBoxMetrics {
    double ButtonHeight = 372;  // button element 0 as the box lays it out
    double IconSide = 480;  // 32 pixels
    double FrameWidth = 0;  // outer width - inner width of the box's window
    double FrameHeight = 0;
    double ScreenWidth = 0;
    double ScreenHeight = 0;
};

struct MsgTextLine {
    std::string Text;
    double X = 0;  // left edge inside the box
    double Y = 0;  // top edge inside the box
};

struct MsgLayout {
    double ButtonWidth = 0;
    double Gap = 0;
    double ButtonHeight = 0;
    double WrapWidth = 0;
    double TextBlockHeight = 0;  // positive when there is text
    double InnerWidth = 0;
    double InnerHeight = 0;
    double Left = 0;  // outer edges on the screen
    double Top = 0;
    std::vector<double> ButtonLeft;  // button 1 first, inside the box
    double ButtonTop = 0;
    bool IconShown = false;
    double IconLeft = 0;
    double IconTop = 0;
    std::vector<MsgTextLine> Lines;
};

// Width of the widest paragraph (paragraphs end at a carriage return), in
// whole twips.
double MaxLineWidth(const TextMetric& font, const std::string& msg);

// The lines into which one paragraph is word-wrapped at the given width.
// Every line holds at least one character; an empty paragraph gives none.
std::vector<std::string> WrapParagraph(const TextMetric& font, const std::string& paragraph, double width);

MsgLayout LayoutMsg(const MsgCall& call, const TextMetric& font, const MsgBoxMetrics& box,
                    const std::optional<WindowRect>& caller);
