#include "platform/qt/printer_graph_backend.h"

#include "platform/qt/printer_access.h"
#include "platform/twips.h"

PrinterGraphBackend::~PrinterGraphBackend()
{
    EndPage();
}

bool PrinterGraphBackend::EndPage()
{
    if (!painter_.isActive())
        return false;
    const bool ended = painter_.end();
    return job_->Finish(ended);
}

PageCm PrinterGraphBackend::PrintableArea() const { return PrintableAreaCm(); }

bool PrinterGraphBackend::Start(const GraphStart& start)
{
    // A graph that was never ended is printed before the next one starts:
    // its printer must not go while the painter still works on it.
    EndPage();
    DropClip();
    job_ = std::make_unique<PrintJob>();
    job_->Printer()->setPageOrientation(start.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (job_->Ready() && painter_.begin(job_->Printer())) {
        PainterOpened(painter_);
        return true;
    }
    return job_->Finish(false);
}

SurfaceSize PrinterGraphBackend::Surface() const
{
    if (!job_)
        return {};
    const QPrinter* printer = job_->Printer();
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const double twipsPerDot = kTwipsPerInch / printer->resolution();
    return {page.width(), page.height(), page.width() * twipsPerDot, page.height() * twipsPerDot};
}

bool PrinterGraphBackend::EndDocument()
{
    return EndPage();
}
