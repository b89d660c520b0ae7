#pragma once
// A graph printed on the program's printer (a PDF file when the system has
// none): the document starts with the graph and its one page is printed when
// the graph ends, when the next graph starts on the backend, or at the latest
// when the backend is dropped. Each page is a print job of its own, reported
// when it ends (printer_access.h).
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/qt/painter_backend.h"
#include "platform/qt/printer_access.h"

class PrinterGraphBackend : public PainterBackend {
public:
    PrinterGraphBackend() = default;
    PrinterGraphBackend(const PrinterGraphBackend&) = delete;
    PrinterGraphBackend& operator=(const PrinterGraphBackend&) = delete;
    ~PrinterGraphBackend() override;


    bool IsPrinter() const override { return true; }
    PageCm PrintableArea() const override;
    bool Start(const GraphStart& start) override;
    SurfaceSize Surface() const override;

    // A printed page has nothing to clear, refresh, hide or show, and no
    // picture of its own to print.
    void Clear() override {}
    void Refresh() override {}
    void Hide() override {}
    void Show() override {}
    bool PrintPicture(bool) override { return true; }
    // A printed page has no picture to read the border from.
    bool FloodFill(PixelPoint, RgbColor) override { return false; }
    bool EndDocument() override;

protected:
    QPainter* ActivePainter() override { return painter_.isActive() ? &painter_ : nullptr; }
    const QPaintDevice* MeasuringDevice() const override { return job_ ? job_->Printer() : nullptr; }

private:
    // Ends the page being painted, if any; false when there was none or it
    // failed.
    bool EndPage();

    std::unique_ptr<PrintJob> job_;
    QPainter painter_;
};
