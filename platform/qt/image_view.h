#pragma once
// A widget that shows the persistent image of a drawing surface and
// repaints at once when the surface is refreshed, so long computations show
// their progress without returning to the event loop.
#include <QWidget>

#include "platform/qt/image_surface.h"

class ImageView : public QWidget {
public:
    ImageView(double twipsPerPixelX, double twipsPerPixelY, QWidget* parent = nullptr);

    ImageSurface& Surface() { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageSurface surface_;
};
