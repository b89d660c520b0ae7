#include "platform/qt/printer_access.h"
#include "platform/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>

namespace {

QString& PdfDirectoryStore()
{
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
    for (int counter = 2; QFileInfo::exists(name); ++counter)
        name = dir.filePath(stem + QStringLiteral("-%1.pdf").arg(counter));
    return name;
}

bool HasSystemPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::unique_ptr<QPrinter> NewPrintJob()
{
    std::unique_ptr<QPrinter> printer = MakePrinter();
    if (printer->outputFormat() == QPrinter::PdfFormat)
        printer->setOutputFileName(NewPdfFileName(PdfDirectory(), QDateTime::currentDateTime()));
    return printer;
}

PageCm PrintableAreaCm()
{
    const QRectF area = MakePrinter()->pageLayout().paintRect(QPageLayout::Millimeter);
    return {area.width() / 10, area.height() / 10};
}

QRectF CentredOn(const QRectF& page, const QSizeF& picture)
{
    const QPointF corner(page.left() + (page.width() - picture.width()) / 2,
                         page.top() + (page.height() - picture.height()) / 2);
    return {corner, picture};
}

bool PrintPicture(const QImage& picture, double twipsPerPixelX, double twipsPerPixelY,
                  QPageLayout::Orientation orientation)
{
    std::unique_ptr<QPrinter> printer = NewPrintJob();
    printer->setPageOrientation(orientation);
    printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer.get()))
        return false;
    const double dotsPerTwip = printer->resolution() / kTwipsPerInch;
    const QSizeF size(picture.width() * twipsPerPixelX * dotsPerTwip,
                      picture.height() * twipsPerPixelY * dotsPerTwip);
    painter.drawImage(CentredOn(printer->paperRect(QPrinter::DevicePixel), size), picture);
    return painter.end();
}
