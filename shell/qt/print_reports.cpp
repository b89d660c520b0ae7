/*
 * Installs a print-report callback that reports each finished print through ReportPrint.
 */
#include "shell/qt/print_reports.h"

#include <QApplication>
#include <QWidget>

#include "platform/qt/oem_text.h"
#include "platform/qt/printer_access.h"
#include "platform/window_rect.h"
#include "shell/print_report.h"

void ReportPrintsIn(MessageBox& box, const ProgramWindow& mainWindow)
{
    SetPrintReport([&box, &mainWindow](const PrintOutcome& outcome) {
        // The active window is used only when it is one of the program's windows; otherwise the
        // main window is.
        const auto* active = dynamic_cast<const ProgramWindow*>(QApplication::activeWindow());
        ReportPrint(box, active ? active : &mainWindow, outcome.Ok, QStringToOem(outcome.PdfFile));
    });
}
