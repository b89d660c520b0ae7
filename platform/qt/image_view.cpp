/*
 * Holds an image surface whose refresh callback repaints this widget at once and clears the upper
 * vector state; painting fills the exposed area with the surface's background, then draws its
 * image at the corner.
 */
#include "platform/qt/image_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/vector_state.h"

ImageView::ImageView(double twipsPerPixelX, double twipsPerPixelY, QWidget* parent)
    : QWidget(parent), surface_(twipsPerPixelX, twipsPerPixelY, [this] {
          repaint();
          ClearUpperVectorState();
      })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(surface_.BackColor()));
    painter.drawImage(0, 0, surface_.Image());
}
