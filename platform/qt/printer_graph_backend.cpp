#include "platform/qt/printer_graph_backend.h"

#include "platform/qt/printer_access.h"
#include "platform/twips.h"

PrinterGraphBackend::~PrinterGraphBackend()
{
    if (painter_.isActive())
        painter_.end();
}

PageCm PrinterGraphBackend::PrintableArea() const { return PrintableAreaCm(); }

bool PrinterGraphBackend::Start(const GraphStart& start)
{
    // A graph that was never ended is printed before the next one starts:
    // its printer must not go while the painter still works on it.
    if (painter_.isActive())
        painter_.end();
    DropClip();
    printer_ = NewPrintJob();
    printer_->setPageOrientation(start.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!painter_.begin(printer_.get()))
        return false;
    PainterOpened(painter_);
    return true;
}

SurfaceSize PrinterGraphBackend::Surface() const
{
    if (!printer_)
        return {};
    const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    const double twipsPerDot = kTwipsPerInch / printer_->resolution();
    return {page.width(), page.height(), page.width() * twipsPerDot, page.height() * twipsPerDot};
}

bool PrinterGraphBackend::EndDocument()
{
    return painter_.isActive() && painter_.end();
}
