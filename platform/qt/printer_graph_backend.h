#pragma once
// A graph printed on the program's printer (a PDF file when the system has
// none): the document starts with the graph and its one page is printed when
// the graph ends, when the next graph starts on the backend, or at the latest
// when the backend is dropped.
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/qt/painter_backend.h"

class PrinterGraphBackend : public PainterBackend {
public:
    PrinterGraphBackend() = default;
    PrinterGraphBackend(const PrinterGraphBackend&) = delete;
    PrinterGraphBackend& operator=(const PrinterGraphBackend&) = delete;
    ~PrinterGraphBackend() override;

    // The printer of the document, once the graph has started.
    const QPrinter* Printer() const { return printer_.get(); }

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
    const QPaintDevice* MeasuringDevice() const override { return printer_.get(); }

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};
