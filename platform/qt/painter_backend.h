#pragma once
// The drawing of a graph on a Qt paint device: what the graph window and the
// printer have in common. It keeps the device state of the graph (colours,
// fill, line, clip) and applies it to every drawing.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <functional>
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
    void Polyline(const std::vector<PixelPoint>& points) override;
    void PolyBezier(const std::vector<PixelPoint>& points) override;
    void Path(const std::vector<PixelPoint>& points, PathPaint paint) override;
    void FillSolid(const std::vector<PixelPoint>& points, RgbColor color) override;
    void Circle(PixelPoint centre, double radius) override;
    void Text(PixelPoint topLeft, const std::string& text, const GraphFont& font,
              double angleDegrees) override;
    PixelPoint TextSize(const std::string& text, const GraphFont& font) const override;
    double TextAscent(const GraphFont& font) const override;
    CharWidthTable CharWidths(const GraphFont& font) const override;

protected:
    // Runs one drawing on the device; the painter carries the state.
    virtual void Draw(const std::function<void(QPainter&)>& paint) = 0;
    // The device that text is measured for; none before the graph starts.
    virtual const QPaintDevice* MeasuringDevice() const = 0;
    void ApplyState(QPainter& painter) const;
    // A new picture or page starts unclipped; the colours, fill and line
    // stay as the device had them.
    void DropClip() { clip_.reset(); }
    const std::optional<QRect>& Clip() const { return clip_; }
    QBrush FillBrush() const;

private:
    RgbColor fore_ = 0;
    RgbColor fill_ = 0;
    int fillStyle_ = 1;
    int lineWidth_ = 1;
    int lineStyle_ = 0;
    std::optional<QRect> clip_;
    using WidthKey = std::tuple<std::string, double, int>;
    mutable std::map<WidthKey, CharWidthTable> widthTables_;
};
