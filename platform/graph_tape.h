#pragma once
// The drawing calls of one graph, kept so that the graph can be drawn again
// on another surface: a window's figure is printed by drawing its calls once
// more on the printer, at the printer's resolution, rather than by printing
// the window's pixels. A drawing that read the picture back (a flood fill)
// cannot be drawn again elsewhere; the tape then says so, and whoever prints
// falls back on the picture.
//
// TapedBackend puts a tape under any surface: it records every setting and
// drawing before the surface does it. A surface that draws one call through
// another (a circle as a run of one circle) records only the outer call, so
// the tape draws each thing once.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graph_backend.h"

class GraphTape {
public:
    using Call = std::function<void(GraphBackend&)>;

    void Record(Call call);
    // Forgets every call; the tape can be replayed again.
    void Restart();
    // Nothing more is kept: the tape can no longer draw the picture.
    void Spoil();
    bool Replayable() const { return replayable_; }
    std::size_t Size() const { return calls_.size(); }
    // Makes the calls on the surface, in their order.
    void Replay(GraphBackend& target) const;

private:
    std::vector<Call> calls_;
    bool replayable_ = true;
};

template <class Surface>
class TapedBackend : public Surface {
public:
    using Surface::Surface;

    const GraphTape& Tape() const { return tape_; }

    void SetForeColor(RgbColor color) override
    {
        Taped([=](GraphBackend& b) { b.SetForeColor(color); }, [&] { Surface::SetForeColor(color); });
    }
    void SetFillColor(RgbColor color) override
    {
        Taped([=](GraphBackend& b) { b.SetFillColor(color); }, [&] { Surface::SetFillColor(color); });
    }
    void SetFillStyle(int style) override
    {
        Taped([=](GraphBackend& b) { b.SetFillStyle(style); }, [&] { Surface::SetFillStyle(style); });
    }
    void SetLine(int widthPixels, int style) override
    {
        Taped([=](GraphBackend& b) { b.SetLine(widthPixels, style); },
              [&] { Surface::SetLine(widthPixels, style); });
    }
    void SetClip(const PixelRect& rect) override
    {
        clip_ = rect;
        Taped([=](GraphBackend& b) { b.SetClip(rect); }, [&] { Surface::SetClip(rect); });
    }
    void Line(PixelPoint from, PixelPoint to) override
    {
        Taped([=](GraphBackend& b) { b.Line(from, to); }, [&] { Surface::Line(from, to); });
    }
    void Lines(const std::vector<PixelPoint>& points) override
    {
        Taped([=](GraphBackend& b) { b.Lines(points); }, [&] { Surface::Lines(points); });
    }
    void Polyline(const std::vector<PixelPoint>& points) override
    {
        Taped([=](GraphBackend& b) { b.Polyline(points); }, [&] { Surface::Polyline(points); });
    }
    void PolyBezier(const std::vector<PixelPoint>& points) override
    {
        Taped([=](GraphBackend& b) { b.PolyBezier(points); }, [&] { Surface::PolyBezier(points); });
    }
    void Path(const std::vector<PixelPoint>& points, PathPaint paint) override
    {
        Taped([=](GraphBackend& b) { b.Path(points, paint); }, [&] { Surface::Path(points, paint); });
    }
    void FillSolid(const std::vector<PixelPoint>& points, RgbColor color) override
    {
        Taped([=](GraphBackend& b) { b.FillSolid(points, color); }, [&] { Surface::FillSolid(points, color); });
    }
    void Circle(PixelPoint centre, double radius) override
    {
        Taped([=](GraphBackend& b) { b.Circle(centre, radius); }, [&] { Surface::Circle(centre, radius); });
    }
    void Circles(const std::vector<PixelPoint>& centres, double radius) override
    {
        Taped([=](GraphBackend& b) { b.Circles(centres, radius); }, [&] { Surface::Circles(centres, radius); });
    }
    void Text(PixelPoint topLeft, const std::string& text, const GraphFont& font, double angleDegrees) override
    {
        Taped([=](GraphBackend& b) { b.Text(topLeft, text, font, angleDegrees); },
              [&] { Surface::Text(topLeft, text, font, angleDegrees); });
    }

protected:
    // A new graph: no clip, the colours, fill and line as they are.
    void NewTape()
    {
        clip_.reset();
        RestartWithSettings();
    }
    // The picture was cleared and the graph goes on in its settings and clip.
    void ClearTape()
    {
        RestartWithSettings();
        if (clip_)
            tape_.Record([rect = *clip_](GraphBackend& b) { b.SetClip(rect); });
    }
    // The picture holds what no tape can draw again.
    void SpoilTape() { tape_.Spoil(); }

private:
    void RestartWithSettings()
    {
        tape_.Restart();
        const RgbColor fore = this->ForeColor();
        const RgbColor fill = this->FillColor();
        const int fillStyle = this->FillStyle();
        const int width = this->LineWidth();
        const int lineStyle = this->LineStyle();
        tape_.Record([=](GraphBackend& b) {
            b.SetForeColor(fore);
            b.SetFillColor(fill);
            b.SetFillStyle(fillStyle);
            b.SetLine(width, lineStyle);
        });
    }

    template <class Draw>
    void Taped(GraphTape::Call call, Draw&& draw)
    {
        if (depth_ == 0)
            tape_.Record(std::move(call));
        struct Depth {
            int& d;
            explicit Depth(int& depth) : d(depth) { ++d; }
            ~Depth() { --d; }
            Depth(const Depth&) = delete;
            Depth& operator=(const Depth&) = delete;
        } inside(depth_);
        std::forward<Draw>(draw)();
    }

    GraphTape tape_;
    std::optional<PixelRect> clip_;
    int depth_ = 0;
};
