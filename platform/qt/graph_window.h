#pragma once
// A top-level window showing one graph: its picture is a persistent image
// that the graphics device draws into and that the window paints from, so
// the figure survives being covered and can be grabbed, copied or printed.
#include <QImage>
#include <QWidget>

#include "platform/qt/painter_backend.h"

class GraphWindow : public QWidget, public PainterBackend {
    Q_OBJECT
public:
    explicit GraphWindow(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }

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
    void Draw(const std::function<void(QPainter&)>& paint) override;
    const QPaintDevice* MeasuringDevice() const override { return &picture_; }

private:
    QImage picture_;
    double twipsPerPixelX_;
    double twipsPerPixelY_;
};
