#pragma once
// A graph drawn again on a painter whose units are the pixels of the window
// it was first drawn on: a printed page under a scaling, or an image of
// another resolution. The calls of the window's tape (platform/graph_tape.h)
// are painted at the painter's own resolution, so lines and text are as
// sharp as the device allows. Fonts are sized for the window, so that a text
// keeps its size against the rest of the figure, hatches keep their
// spacing, and nothing is painted beyond the window's picture.
#include "platform/qt/painter_backend.h"

class ScaledPainterBackend : public PainterBackend {
public:
    // window: the surface that the graph was drawn on.
    ScaledPainterBackend(QPainter& painter, SurfaceSize window);

    bool IsPrinter() const override { return false; }
    PageCm PrintableArea() const override;
    // The graph was started on the window; here it is only painted.
    bool Start(const GraphStart&) override { return false; }
    SurfaceSize Surface() const override { return window_; }
    void SetClip(const PixelRect& rect) override;
    // A painter has no picture to read a border from.
    bool FloodFill(PixelPoint, RgbColor) override { return false; }

    void Clear() override {}
    void Refresh() override {}
    void Hide() override {}
    void Show() override {}
    bool PrintPicture(bool) override { return false; }
    bool EndDocument() override { return true; }

protected:
    QPainter* ActivePainter() override { return &painter_; }
    const QPaintDevice* MeasuringDevice() const override { return painter_.device(); }
    double FontScale() const override;

private:
    QPainter& painter_;
    SurfaceSize window_;
};
