#pragma once
// A top-level window showing one graph: its picture is a persistent image
// that the graphics device draws into and that the window paints from, so
// the figure survives being covered and can be grabbed, copied or printed.
// One painter stays open on the picture while the graph is drawn; whatever
// reads or replaces the picture (the window's own painting, a copy, a flood
// fill, a new graph) closes it first, so it always sees the whole drawing.
// The window keeps the tape of its graph besides the picture, so that the
// graph is printed by drawing it again at the printer's resolution.
#include <QImage>
#include <QWidget>

#include "platform/graph_tape.h"
#include "platform/qt/painter_backend.h"

class GraphWindow : public QWidget, public TapedBackend<PainterBackend> {
    Q_OBJECT
public:
    explicit GraphWindow(QWidget* parent = nullptr);

    const QImage& Picture() const;
    // Paints the graph again on a painter whose units are the picture's
    // pixels: its tape, or the picture itself, pixel for pixel, when the
    // tape cannot draw it (a flood fill read the picture).
    void Redraw(QPainter& painter) const;

    bool IsPrinter() const override { return false; }
    PageCm PrintableArea() const override;
    bool Start(const GraphStart& start) override;
    SurfaceSize Surface() const override;

    bool FloodFill(PixelPoint seed, RgbColor limit) override;

    void Clear() override;
    void Refresh() override;
    void Hide() override;
    void Show() override;
    bool PrintPicture(bool landscape) override;
    bool EndDocument() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    QPainter* ActivePainter() override;
    const QPaintDevice* MeasuringDevice() const override { return &picture_; }

private:
    // Ends the painting of the picture so far; logically const, since the
    // picture is then only complete.
    void ClosePainter() const;

    QImage picture_;
    // Declared after the picture, so that it ends before the picture goes.
    mutable QPainter painter_;
    double twipsPerPixelX_;
    double twipsPerPixelY_;
};
