#pragma once
// The program's printer: the system's default printer when there is one.
// When there is none, every printed document becomes a PDF file of an A4
// page, "Torvan-YYYYMMDD-HHMMSS.pdf" in the PDF directory (the user's home
// unless set otherwise), so printing is never silently lost. The PDF is
// written like every file the program writes: into a temporary file beside
// it, renamed to its name only once it is whole (it ends with the PDF's end
// mark and is on the disk), so a full disk never leaves a truncated PDF
// under a name the user would take for the printout. Every document that
// ends is reported (PrintOutcome), so the user learns where the PDF went or
// that printing failed.
#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

#include "platform/file_replace.h"
#include "platform/graph_backend.h"

void SetPdfDirectory(const QString& directory);
QString PdfDirectory();
// A name of the form "Torvan-YYYYMMDD-HHMMSS.pdf" in the directory, with
// "-2", "-3", ... before ".pdf" when such a file exists already.
QString NewPdfFileName(const QString& directory, const QDateTime& when);

bool HasSystemPrinter();

// What became of one printed document.
struct PrintOutcome {
    bool Ok = false;
    QString PdfFile;  // the PDF file (written, or not), empty on a system printer
};
// Where every document that ends is reported; nothing when none is set.
void SetPrintReport(std::function<void(const PrintOutcome&)> report);

// One document on the printer, in the printer's default orientation.
class PrintJob {
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    QPrinter* Printer() const { return printer_.get(); }
    // False when the PDF's temporary file could not be made: nothing may be
    // painted then (Finish reports the failure).
    bool Ready() const { return !pdf_ || pdf_->Status() == FileWrite::Ok; }
    // Ends the document: painterEnded is what QPainter::end said. A PDF is
    // checked and put under its name; the outcome is reported and returned.
    // A job dropped without Finish is reported as failed.
    bool Finish(bool painterEnded);

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<FileReplacement> pdf_;
    QString pdfFile_;
    bool finished_ = false;
};
// The printable area of the printer's page in its default orientation, in
// centimetres: the default printer's, or that of the A4 PDF page.
PageCm PrintableAreaCm();

// Where a picture lies centred on a page, also when it is larger than the
// page (it then overhangs every side by the same amount).
QRectF CentredOn(const QRectF& page, const QSizeF& picture);
// Prints a drawing at its own size (pixels of twipsPerPixel twips), centred
// on one page of the given orientation: paint draws it on a painter whose
// units are the drawing's pixels, at the printer's resolution. False when
// printing failed.
bool PrintDrawing(QSizeF pixels, double twipsPerPixelX, double twipsPerPixelY, QPageLayout::Orientation orientation,
                  const std::function<void(QPainter&)>& paint);
