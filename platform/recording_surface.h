/*
 * Texts and lines are appended to two vectors that tests read back through Texts and Lines, and
 * Refresh calls are counted. The current position, in twips, is set by SetCurrentX and SetCurrentY
 * and is moved by Print and Line. Each record takes the fore colour and the draw width that are
 * current when it is made. Clear drops the records and puts the position back at zero, but it
 * keeps the colours, the draw width and the refresh count.
 */
#pragma once
// A drawing surface that records what is drawn on it, for tests of reports
// and layouts. Text is measured with a fixed-width metric: every character
// is the same width, every text the same height.
#include <vector>

#include "platform/drawing_surface.h"

struct RecordedText {
    double X = 0;
    double Y = 0;
    std::string Text;
    RgbColor Color = 0;
};

struct RecordedLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    RgbColor Color = 0;
    int Width = 1;  // pixels
};

class RecordingSurface : public DrawingSurface {
public:
    // The single twipsPerPixel value is returned for both the pixel width and the pixel height, so
    // pixels are square.
    RecordingSurface(double charWidthTwips, double charHeightTwips, double twipsPerPixel = 15);

    const std::vector<RecordedText>& Texts() const { return texts_; }
    const std::vector<RecordedLine>& Lines() const { return lines_; }
    // Counts every Refresh since construction; Clear does not reset it.
    int RefreshCount() const { return refreshes_; }

    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;

    void Clear() override;
    void SetBackColor(RgbColor color) override { back_ = color; }
    RgbColor BackColor() const override { return back_; }
    // The font is ignored, so text is always measured with the width and height given to the
    // constructor.
    void SetFont(const FontSpec&) override {}
    void SetForeColor(RgbColor color) override { fore_ = color; }
    RgbColor ForeColor() const override { return fore_; }
    // A line records the width set here at the moment it is drawn; changing the width later does
    // not alter lines already recorded.
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
    int DrawWidth() const override { return drawWidth_; }
    void SetCurrentX(double twips) override { x_ = twips; }
    void SetCurrentY(double twips) override { y_ = twips; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void Print(const std::string& text) override;
    void Line(double x1, double y1, double x2, double y2, RgbColor color) override;
    double PixelWidthTwips() const override { return twipsPerPixel_; }
    double PixelHeightTwips() const override { return twipsPerPixel_; }
    void Refresh() override { ++refreshes_; }

private:
    double charWidth_;
    double charHeight_;
    double twipsPerPixel_;
    RgbColor back_ = Rgb(255, 255, 255);
    RgbColor fore_ = Rgb(0, 0, 0);
    int drawWidth_ = 1;
    double x_ = 0;
    double y_ = 0;
    int refreshes_ = 0;
    std::vector<RecordedText> texts_;
    std::vector<RecordedLine> lines_;
};
