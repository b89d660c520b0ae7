#pragma once
// A figure drawn on a graph window or on the printer, as a picture.
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

#include "graphics/velt_cls.h"
#include "platform/qt/graph_window.h"
#include "platform/qt/printer_graph_backend.h"
#include "support/pdf_output.h"

// The window's picture in RGB at the given zoom, or a null image when the
// graph did not start.
inline QImage DrawOnWindow(const std::function<void(VeltCls&)>& draw, float zoom = 2)
{
    GraphWindow window;
    VeltCls dev;
    if (!dev.VeltGrStr(window, "LANDSCAPE", zoom)) {
        ADD_FAILURE() << "the window did not start";
        return {};
    }
    draw(dev);
    return window.Picture().convertToFormat(QImage::Format_RGB32);
}

// The figure printed (a PDF file in the tests), checked to be one page and
// kept beside its PNG rendering as shotBase.pdf and shotBase.pdf.png. The
// page as an image, or a null image when the figure did not print.
inline QImage PrintFigure(const PdfOutput& pdf, const std::function<void(VeltCls&)>& draw, const QString& shotBase)
{
    {
        PrinterGraphBackend printer;
        VeltCls dev;
        if (!dev.VeltGrStr(printer, "LANDSCAPE", 1)) {
            ADD_FAILURE() << "the printer did not start";
            return {};
        }
        draw(dev);
        EXPECT_TRUE(dev.VeltGrEnd());
    }
    const QStringList files = pdf.Files();
    if (files.size() != 1) {
        ADD_FAILURE() << files.size() << " printed files";
        return {};
    }
    EXPECT_EQ(ReadPdfInfo(files.front()).Pages, 1);
    const QImage page = RenderPdfPage(files.front(), 50);
    EXPECT_TRUE(page.save(shotBase + QStringLiteral(".pdf.png")));
    QFile::remove(shotBase + QStringLiteral(".pdf"));
    EXPECT_TRUE(QFile::copy(files.front(), shotBase + QStringLiteral(".pdf")));
    QFile::remove(files.front());
    return page;
}
