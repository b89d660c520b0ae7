#include "platform/qt/image_view.h"

#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(double twipsPerPixelX, double twipsPerPixelY, QWidget* parent)
    : QWidget(parent), surface_(twipsPerPixelX, twipsPerPixelY, [this] { repaint(); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(surface_.BackColor()));
    painter.drawImage(0, 0, surface_.Image());
}
