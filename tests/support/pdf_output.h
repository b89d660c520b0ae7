#pragma once
// Printing in tests: without a system printer every printed document is a
// PDF file, which the tests send to a directory of their own and read with
// pdfinfo, pdftotext and pdftoppm.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/qt/printer_access.h"

// Sends the printed documents to a temporary directory while it lives.
class PdfOutput {
public:
    PdfOutput() { SetPdfDirectory(dir_.path()); }
    ~PdfOutput() { SetPdfDirectory(QDir::homePath()); }
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

    bool IsValid() const { return dir_.isValid(); }

    // The PDF files printed so far, in the order of their names.
    QStringList Files() const
    {
        QDir dir(dir_.path());
        QStringList names = dir.entryList({QStringLiteral("Torvan-*.pdf")}, QDir::Files, QDir::Name);
        for (QString& name : names)
            name = dir.filePath(name);
        return names;
    }

private:
    QTemporaryDir dir_;
};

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

inline QString PdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QImage RenderPdfPage(const QString& file, int dotsPerInch)
{
    const QString stem = file + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                               QStringLiteral("-r"), QString::number(dotsPerInch), file, stem});
    process.waitForFinished();
    const QImage page(stem + QStringLiteral(".png"));
    QFile::remove(stem + QStringLiteral(".png"));
    return page;
}
