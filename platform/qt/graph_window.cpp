/*
 * Draws into an off-screen QImage through a painter that opens on first use. Any read, clear,
 * flood fill, print or paint closes it first, so pending drawing is in the image. Printing replays
 * the tape of drawing calls, or prints the image once a flood fill has spoiled the tape.
 */
#include "platform/qt/graph_window.h"

#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "platform/flood_fill.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/printer_access.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/scaled_painter_backend.h"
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
    // The inner size in twips becomes pixels: 7200 twips at 15 twips per pixel gives 480. The
    // negated test also refuses NaN.
    const double width = std::round(start.InnerWidthTwips / twipsPerPixelX_);
    const double height = std::round(start.InnerHeightTwips / twipsPerPixelY_);
    if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide))
        return false;
    QImage picture = ScreenImage(QSize(static_cast<int>(width), static_cast<int>(height)), twipsPerPixelX_,
                                 twipsPerPixelY_, Qt::white);
    if (picture.isNull())
        return false;
    // The old painter and picture are dropped only once the new picture exists, so a refused size
    // leaves the current graph intact.
    ClosePainter();
    picture_ = picture;
    DropClip();
    NewTape();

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

const QImage& GraphWindow::Picture() const
{
    ClosePainter();
    return picture_;
}

void GraphWindow::Clear()
{
    ClosePainter();
    picture_.fill(Qt::white);
    ClearTape();
    update();
}

// Qt has no flood fill: the area is found on the picture, the fill is
// painted over a copy of the area's bounding box, and only the pixels of the
// area are taken from the copy, so that a hatch leaves the others as they
// were and nothing spills past the border or the clip.
bool GraphWindow::FloodFill(PixelPoint seed, RgbColor limit)
{
    // A non-finite seed is refused here, since rounding it could give no pixel.
    if (picture_.isNull() || !std::isfinite(seed.X) || !std::isfinite(seed.Y))
        return false;
    ClosePainter();
    QRect bounds = picture_.rect();
    if (Clip())
        bounds &= *Clip();
    // Alpha is masked out on both sides, so only the colour decides what counts as border.
    const QRgb border = ToQColor(limit).rgb() & RGB_MASK;
    const auto isBorder = [&](int x, int y) {
        return (reinterpret_cast<const QRgb*>(picture_.constScanLine(y))[x] & RGB_MASK) == border;
    };
    const std::vector<PixelSpan> spans =
        FloodSpans({bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1},
                   static_cast<int>(std::lround(seed.X)), static_cast<int>(std::lround(seed.Y)), isBorder);
    if (spans.empty())
        return false;
    QRect area;
    for (const PixelSpan& span : spans)
        area |= QRect(QPoint(span.Left, span.Y), QPoint(span.Right - 1, span.Y));
    QImage painted = picture_.copy(area);
    {
        QPainter painter(&painted);
        // The brush origin follows the copy's offset, so a hatch lines up as if painted on the
        // picture in place.
        painter.setBrushOrigin(-area.topLeft());
        painter.fillRect(painted.rect(), FillBrush());
    }
    for (const PixelSpan& span : spans) {
        const auto* from = reinterpret_cast<const QRgb*>(painted.constScanLine(span.Y - area.top()));
        auto* to = reinterpret_cast<QRgb*>(picture_.scanLine(span.Y));
        std::copy(from + (span.Left - area.left()), from + (span.Right - area.left()), to + span.Left);
    }
    // The picture now depends on its own earlier pixels, which the tape cannot reproduce.
    SpoilTape();
    update();
    return true;
}

void GraphWindow::Refresh() { repaint(); }
void GraphWindow::Hide() { hide(); }
void GraphWindow::Show() { show(); }

bool GraphWindow::PrintPicture(bool landscape)
{
    ClosePainter();
    return PrintDrawing(picture_.size(), twipsPerPixelX_, twipsPerPixelY_,
                        landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                        [this](QPainter& painter) { Redraw(painter); });
}

void GraphWindow::Redraw(QPainter& painter) const
{
    // With a spoiled tape the window's pixels are printed. Otherwise the calls are drawn again on
    // the printer's painter through ScaledPainterBackend, given this window's surface size.
    if (!Tape().Replayable()) {
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QPointF(0, 0), Picture());
        return;
    }
    ScaledPainterBackend again(painter, Surface());
    Tape().Replay(again);
}

bool GraphWindow::EndDocument() { return true; }

// The window is marked for repainting when a painter opens: its next paint
// closes the painter and shows everything drawn until then.
QPainter* GraphWindow::ActivePainter()
{
    // A null picture or a failed begin gives no painter, so callers must check for null.
    if (painter_.isActive())
        return &painter_;
    if (picture_.isNull() || !painter_.begin(&picture_))
        return nullptr;
    PainterOpened(painter_);
    update();
    return &painter_;
}

void GraphWindow::ClosePainter() const
{
    if (painter_.isActive())
        painter_.end();
}

void GraphWindow::paintEvent(QPaintEvent* event)
{
    ClosePainter();
    QPainter painter(this);
    // White goes under the exposed area first, so any part beyond the picture stays white.
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}
