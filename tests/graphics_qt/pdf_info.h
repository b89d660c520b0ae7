#pragma once
// Pages and page size of a PDF file as pdfinfo reports them.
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
