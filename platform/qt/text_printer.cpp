/*
 * Prints plain text: TextLines splits it, PrintText paints each line on one print job, starting a
 * new page when the next line would not fit, and reports through the job's Finish.
 */
#include "platform/qt/text_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include "platform/qt/printer_access.h"

QStringList TextLines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // "a\n" splits into "a" and "", and the empty tail is dropped; an empty text stays one empty
    // line.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool PrintText(const QString& text, const QFont& font)
{
    PrintJob job;
    QPrinter* printer = job.Printer();
    QPainter painter;
    if (!job.Ready() || !painter.begin(printer))
        return job.Finish(false);
    painter.setFont(font);
    const QFontMetricsF metrics(font, printer);
    // The painter's origin is the top-left corner of the printable area.
    const double pageHeight = printer->pageRect(QPrinter::DevicePixel).height();
    double top = 0;
    for (const QString& line : TextLines(text)) {
        // The top > 0 test puts a line taller than the page alone on a page instead of opening new
        // pages for it without end.
        if (top > 0 && top + metrics.height() > pageHeight) {
            // On a failed new page the painter is ended first, so the job finishes with nothing
            // still painting on it.
            if (!printer->newPage()) {
                painter.end();
                return job.Finish(false);
            }
            top = 0;
        }
        painter.drawText(QPointF(0, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
    return job.Finish(painter.end());
}
