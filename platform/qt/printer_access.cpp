/*
 * Prints a drawing on the default printer or, when there is none, into a new PDF in a chosen
 * directory, and reports each job's outcome through one callback shared by the process. PrintJob
 * picks the printer and names the PDF, which is written to a temporary file through
 * FileReplacement. Finish commits that file only when the painter ended well and the file ends
 * with its end-of-file mark. PrintDrawing converts a drawing's size from pixels through twips to
 * printer dots and centres it on the paper.
 */
#include "platform/qt/printer_access.h"
#include "platform/twips.h"

#include <algorithm>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>

namespace {

std::function<void(const PrintOutcome&)>& PrintReportStore()
{
    static std::function<void(const PrintOutcome&)> report;
    return report;
}

// A PDF ends with its end-of-file mark; a document cut short by a full disk
// does not.
bool IsWholePdf(const QString& file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly) || pdf.size() == 0)
        return false;
    constexpr qint64 kTail = 64;
    // Only the last 64 bytes are searched, so line ends after the mark still pass; a shorter file
    // is read from its start.
    pdf.seek(std::max<qint64>(0, pdf.size() - kTail));
    return pdf.read(kTail).contains("%%EOF");
}

QString& PdfDirectoryStore()
{
    // The directory is the home directory until SetPdfDirectory is called.
    static QString directory = QDir::homePath();
    return directory;
}

// The default printer, or the A4 PDF page standing in for it; no output file
// is chosen yet.
std::unique_ptr<QPrinter> MakePrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

}  // namespace

void SetPdfDirectory(const QString& directory) { PdfDirectoryStore() = directory; }
QString PdfDirectory() { return PdfDirectoryStore(); }

QString NewPdfFileName(const QString& directory, const QDateTime& when)
{
    const QDir dir(directory);
    const QString stem = QStringLiteral("Torvan-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = dir.filePath(stem + QStringLiteral(".pdf"));
    // A name already taken gets a counter from 2 upward, e.g. stem.pdf, then stem-2.pdf, then
    // stem-3.pdf, so an existing PDF is not chosen.
    for (int counter = 2; QFileInfo::exists(name); ++counter)
        name = dir.filePath(stem + QStringLiteral("-%1.pdf").arg(counter));
    return name;
}

bool HasSystemPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

void SetPrintReport(std::function<void(const PrintOutcome&)> report) { PrintReportStore() = std::move(report); }

PrintJob::PrintJob() : printer_(MakePrinter())
{
    // A real printer writes no file, so only a PDF job gets a file name and a replacement.
    if (printer_->outputFormat() != QPrinter::PdfFormat)
        return;
    pdfFile_ = NewPdfFileName(PdfDirectory(), QDateTime::currentDateTime());
    pdf_ = std::make_unique<FileReplacement>(std::filesystem::path(QFile::encodeName(pdfFile_).toStdString()));
    if (Ready())
        printer_->setOutputFileName(QFile::decodeName(pdf_->TemporaryFile().c_str()));
}

PrintJob::~PrintJob()
{
    // A job that was never finished, such as after an early return, still finishes as failed, so a
    // report is always sent.
    if (!finished_)
        Finish(false);
}

bool PrintJob::Finish(bool painterEnded)
{
    // A second call does nothing and returns false, so each job reports once.
    if (finished_)
        return false;
    finished_ = true;
    bool ok = painterEnded && Ready();
    if (pdf_) {
        // A PDF counts only when it is whole and committed; the replacement is released either
        // way.
        ok = ok && IsWholePdf(QFile::decodeName(pdf_->TemporaryFile().c_str())) &&
             pdf_->Commit() == FileWrite::Ok;
        pdf_.reset();
    }
    if (PrintReportStore())
        PrintReportStore()({ok, pdfFile_});
    return ok;
}

PageCm PrintableAreaCm()
{
    // Measured on a fresh printer, the default one or the A4 PDF, in millimetres, then divided by
    // ten for centimetres.
    const QRectF area = MakePrinter()->pageLayout().paintRect(QPageLayout::Millimeter);
    return {area.width() / 10, area.height() / 10};
}

QRectF CentredOn(const QRectF& page, const QSizeF& picture)
{
    const QPointF corner(page.left() + (page.width() - picture.width()) / 2,
                         page.top() + (page.height() - picture.height()) / 2);
    return {corner, picture};
}

bool PrintDrawing(QSizeF pixels, double twipsPerPixelX, double twipsPerPixelY, QPageLayout::Orientation orientation,
                  const std::function<void(QPainter&)>& paint)
{
    PrintJob job;
    QPrinter* printer = job.Printer();
    printer->setPageOrientation(orientation);
    // Full-page mode puts the origin at the paper's corner rather than the printable area's, which
    // centring on paperRect needs.
    printer->setFullPage(true);
    QPainter painter;
    if (!job.Ready() || !painter.begin(printer))
        return job.Finish(false);
    // Pixels become twips, then printer dots; e.g. 800 pixels at 15 twips per pixel on a 1200 dpi
    // printer, with 1440 twips to the inch, give 800 × 15 × 1200 / 1440 = 10000 dots.
    const double dotsPerTwip = printer->resolution() / kTwipsPerInch;
    const QSizeF size(pixels.width() * twipsPerPixelX * dotsPerTwip, pixels.height() * twipsPerPixelY * dotsPerTwip);
    const QRectF place = CentredOn(printer->paperRect(QPrinter::DevicePixel), size);
    // An empty drawing leaves the page blank.
    if (!pixels.isEmpty()) {
        painter.translate(place.topLeft());
        // The scale maps the drawing's pixel units onto its place, so paint draws in the picture's
        // pixels as the window does.
        painter.scale(place.width() / pixels.width(), place.height() / pixels.height());
        paint(painter);
    }
    // Whether the painter ended well becomes the job's result through Finish.
    return job.Finish(painter.end());
}
