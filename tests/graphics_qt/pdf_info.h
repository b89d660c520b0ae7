/*
 * Reads a PDF's page count and first-page size by running pdfinfo, and renders its first page to
 * an image with pdftoppm. Both wait for the tool to finish before reading its output. A missing
 * tool or unmatched output leaves the result empty.
 */
#pragma once
// Pages and page size of a PDF file as pdfinfo reports them, and its first
// page as an image rendered by pdftoppm.
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

struct PdfInfo {
    int Pages = 0;
    double Width = 0;   // points
    double Height = 0;  // points
};

inline PdfInfo ReadPdfInfo(const QString& file)
{
    QProcess process;
    // Fields the regexes don't find stay 0, so a failed run gives Pages 0 rather than an error.
    process.start(QStringLiteral("pdfinfo"), {file});
    process.waitForFinished();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    PdfInfo info;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    if (pages.hasMatch())
        info.Pages = pages.captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
    if (size.hasMatch()) {
        info.Width = size.captured(1).toDouble();
        info.Height = size.captured(2).toDouble();
    }
    return info;
}

inline QImage RenderPdfPage(const QString& file, int dotsPerInch)
{
    const QString stem = file + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                               QStringLiteral("-r"), QString::number(dotsPerInch), file, stem});
    process.waitForFinished();
    // -singlefile makes pdftoppm write exactly stem.png. The image is loaded before the file is
    // removed. A failed render yields a null image.
    const QImage page(stem + QStringLiteral(".png"));
    QFile::remove(stem + QStringLiteral(".png"));
    return page;
}
