#pragma once
// The program's printer: the system's default printer when there is one.
// When there is none, every printed document becomes a PDF file of an A4
// page, "Torvan-YYYYMMDD-HHMMSS.pdf" in the PDF directory (the user's home
// unless set otherwise), so printing is never silently lost.
#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

#include "platform/graph_backend.h"

void SetPdfDirectory(const QString& directory);
QString PdfDirectory();
// A name of the form "Torvan-YYYYMMDD-HHMMSS.pdf" in the directory, with
// "-2", "-3", ... before ".pdf" when such a file exists already.
QString NewPdfFileName(const QString& directory, const QDateTime& when);

bool HasSystemPrinter();
// A printer for one document, in its default orientation.
std::unique_ptr<QPrinter> NewPrintJob();
// The printable area of the printer's page in its default orientation, in
// centimetres: the default printer's, or that of the A4 PDF page.
PageCm PrintableAreaCm();

// Where a picture lies centred on a page, also when it is larger than the
// page (it then overhangs every side by the same amount).
QRectF CentredOn(const QRectF& page, const QSizeF& picture);
// Prints the picture at its own size (pixels of twipsPerPixel twips), centred
// on one page of the given orientation. False when printing failed.
bool PrintPicture(const QImage& picture, double twipsPerPixelX, double twipsPerPixelY,
                  QPageLayout::Orientation orientation);
