#include "platform/qt/graph_window.h"

#include <QPaintEvent>
#include <cmath>

#include "platform/qt/oem_text.h"
#include "platform/qt/printer_access.h"
#include "platform/qt/screen_image.h"
#include "platform/qt/screen_metrics.h"

namespace {

// A picture beyond this many pixels a side is refused rather than allocated.
constexpr double kLargestSide = 20000;

}  // namespace

GraphWindow::GraphWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      twipsPerPixelX_(ScreenMetricsOf().TwipsPerPixelX),
      twipsPerPixelY_(ScreenMetricsOf().TwipsPerPixelY)
{
}

PageCm GraphWindow::PrintableArea() const { return PrintableAreaCm(); }

bool GraphWindow::Start(const GraphStart& start)
{
    const double width = std::round(start.InnerWidthTwips / twipsPerPixelX_);
    const double height = std::round(start.InnerHeightTwips / twipsPerPixelY_);
    if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide))
        return false;
    QImage picture = ScreenImage(QSize(static_cast<int>(width), static_cast<int>(height)), twipsPerPixelX_,
                                 twipsPerPixelY_, Qt::white);
    if (picture.isNull())
        return false;
    picture_ = picture;
    DropClip();

    setWindowTitle(OemToQString(start.Caption));
    resize(picture_.size());
    move(static_cast<int>(std::lround(start.LeftTwips / twipsPerPixelX_)),
         static_cast<int>(std::lround(start.TopTwips / twipsPerPixelY_)));
    show();
    repaint();
    return true;
}

SurfaceSize GraphWindow::Surface() const
{
    return {picture_.width(), picture_.height(), picture_.width() * twipsPerPixelX_,
            picture_.height() * twipsPerPixelY_};
}

void GraphWindow::Clear()
{
    picture_.fill(Qt::white);
    update();
}

void GraphWindow::Refresh() { repaint(); }
void GraphWindow::Hide() { hide(); }
void GraphWindow::Show() { show(); }

bool GraphWindow::PrintPicture(bool landscape)
{
    return ::PrintPicture(picture_, twipsPerPixelX_, twipsPerPixelY_,
                          landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool GraphWindow::EndDocument() { return true; }

void GraphWindow::Draw(const std::function<void(QPainter&)>& paint)
{
    if (picture_.isNull())
        return;
    QPainter painter(&picture_);
    ApplyState(painter);
    paint(painter);
    painter.end();
    update();
}

void GraphWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}
