#pragma once
// A graph surface that draws nothing and writes down every call as a line
// of text ("SetClip 0 0 10 20"), for tests of the graphics device and of
// whatever draws through it. It sizes itself as the real devices do: a
// window at 15 twips per pixel, a printer page at a given resolution.
#include <string>
#include <vector>

#include "platform/graph_backend.h"

class RecordingBackend : public GraphBackend {
public:
    RecordingBackend(bool printer, PageCm printable, int printerDotsPerInch = 600);

    std::vector<std::string> Calls;
    GraphStart Started;

    bool IsPrinter() const override { return printer_; }
    PageCm PrintableArea() const override { return printable_; }
    bool Start(const GraphStart& start) override;
    SurfaceSize Surface() const override { return surface_; }

    void SetForeColor(RgbColor color) override;
    void SetFillColor(RgbColor color) override;
    void SetFillStyle(int style) override;
    void SetLine(int widthPixels, int style) override;
    RgbColor ForeColor() const override { return fore_; }
    RgbColor FillColor() const override { return fill_; }
    int FillStyle() const override { return fillStyle_; }
    int LineWidth() const override { return lineWidth_; }
    int LineStyle() const override { return lineStyle_; }
    void SetClip(const PixelRect& rect) override;

    void Line(PixelPoint from, PixelPoint to) override;
    // "Lines" and the coordinates of every point.
    void Lines(const std::vector<PixelPoint>& points) override;
    void Polyline(const std::vector<PixelPoint>& points) override;
    void PolyBezier(const std::vector<PixelPoint>& points) override;
    void Path(const std::vector<PixelPoint>& points, PathPaint paint) override;
    void FillSolid(const std::vector<PixelPoint>& points, RgbColor color) override;
    void Circle(PixelPoint centre, double radius) override;
    // "Circles", the radius, then the coordinates of every centre.
    void Circles(const std::vector<PixelPoint>& centres, double radius) override;
    // Recorded; false on a printer, which has no picture to fill.
    bool FloodFill(PixelPoint seed, RgbColor limit) override;
    void Text(PixelPoint topLeft, const std::string& text, const GraphFont& font,
              double angleDegrees) override;
    // Every character is half as wide as the font size, a line as high.
    PixelPoint TextSize(const std::string& text, const GraphFont& font) const override;
    // Four fifths of the line height.
    double TextAscent(const GraphFont& font) const override;
    CharWidthTable CharWidths(const GraphFont& font) const override;

    void Clear() override;
    void Refresh() override;
    void Hide() override;
    void Show() override;
    bool PrintPicture(bool landscape) override;
    bool EndDocument() override;

private:
    void Record(const std::string& name, const std::vector<double>& numbers);
    double PixelsPerPoint() const;

    bool printer_;
    PageCm printable_;
    int dotsPerInch_;
    SurfaceSize surface_;
    RgbColor fore_ = 0;
    RgbColor fill_ = 0;
    int fillStyle_ = 1;
    int lineWidth_ = 1;
    int lineStyle_ = 0;
};
