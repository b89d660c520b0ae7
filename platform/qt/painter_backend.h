#pragma once
// The drawing of a graph on a Qt paint device: what the graph window and the
// printer have in common. It keeps the device state of the graph (colours,
// fill, line, clip) and paints with one painter that stays open on the
// device while the graph is drawn: each drawing sets on it only the pen,
// brush and clip that differ from what the drawing before left there, so a
// long run of drawings in the same settings (the marks of a data set, the
// segments of a curve) pays for its settings once.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <map>
#include <optional>
#include <tuple>

#include "platform/graph_backend.h"

class PainterBackend : public GraphBackend {
public:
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
    void Lines(const std::vector<PixelPoint>& points) override;
    void Polyline(const std::vector<PixelPoint>& points) override;
    void PolyBezier(const std::vector<PixelPoint>& points) override;
    void Path(const std::vector<PixelPoint>& points, PathPaint paint) override;
    void FillSolid(const std::vector<PixelPoint>& points, RgbColor color) override;
    void Circle(PixelPoint centre, double radius) override;
    void Circles(const std::vector<PixelPoint>& centres, double radius) override;
    void Text(PixelPoint topLeft, const std::string& text, const GraphFont& font,
              double angleDegrees) override;
    PixelPoint TextSize(const std::string& text, const GraphFont& font) const override;
    double TextAscent(const GraphFont& font) const override;
    CharWidthTable CharWidths(const GraphFont& font) const override;

protected:
    // The painter open on the device, opened first if the device can take
    // one; none when nothing can be drawn.
    virtual QPainter* ActivePainter() = 0;
    // A painter that has just been opened holds none of the graph's
    // settings: the next drawing sets them all.
    void PainterOpened(QPainter& painter);
    // The device that text is measured for; none before the graph starts.
    virtual const QPaintDevice* MeasuringDevice() const = 0;
    // A new picture or page starts unclipped; the colours, fill and line
    // stay as the device had them.
    void DropClip();
    const std::optional<QRect>& Clip() const { return clip_; }
    QBrush FillBrush() const;
    // How much larger than its points a font is drawn: a painter whose
    // units are the pixels of a surface of another resolution takes fonts
    // sized for that surface.
    virtual double FontScale() const { return 1; }

private:
    QFont DrawingFont(const GraphFont& font) const;
    // The pen of a drawing as plain values, so that it is compared without
    // building a QPen: lines end flat, outlines end and join round.
    struct PenKey {
        bool Visible = false;
        RgbColor Color = 0;
        int Width = 0;
        int Style = 0;
        bool FlatEnds = false;
        friend bool operator==(const PenKey&, const PenKey&) = default;
    };
    struct BrushKey {
        bool Visible = false;
        RgbColor Color = 0;
        int Style = 0;
        friend bool operator==(const BrushKey&, const BrushKey&) = default;
    };
    PenKey LinePen() const { return {true, fore_, lineWidth_, lineStyle_, true}; }
    PenKey OutlinePen() const { return {true, fore_, lineWidth_, lineStyle_, false}; }
    BrushKey FillBrushKey() const { return {true, fill_, fillStyle_}; }
    // The painter with the clip of the graph and the pen and brush a drawing
    // asks for; a drawing that uses no brush leaves the brush as it is.
    QPainter* PainterFor(const PenKey& pen, const std::optional<BrushKey>& brush);

    RgbColor fore_ = 0;
    RgbColor fill_ = 0;
    int fillStyle_ = 1;
    int lineWidth_ = 1;
    int lineStyle_ = 0;
    std::optional<QRect> clip_;
    // What the open painter holds; nothing known right after it opened.
    std::optional<PenKey> painterPen_;
    std::optional<BrushKey> painterBrush_;
    bool painterClipStale_ = true;
    using WidthKey = std::tuple<std::string, double, int>;
    mutable std::map<WidthKey, CharWidthTable> widthTables_;
};
