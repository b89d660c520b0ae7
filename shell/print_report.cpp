/*
 * Tells the outcome of a printout in a one-button message box. It stays silent only when the
 * printout worked on a system printer.
 */
#include "shell/print_report.h"

#include "shell/message_box.h"

namespace {

constexpr const char* kTitle = "TORVAN: Stampa";

}  // namespace

void ReportPrint(MessageBox& box, const ProgramWindow* caller, bool ok, const std::string& pdfFile)
{
    if (ok && pdfFile.empty())
        return;
    MsgCall call;
    call.Caller = caller;
    call.Title = kTitle;
    call.CmdCap = {"&Continua"};
    call.CloseAnswer = 1;
    if (ok) {
        call.Msg = "Stampa Salvata nel File: " + pdfFile;
        call.IconNumber = kIconInformation;
    } else {
        // Without a PDF name, a failure is told in generic words.
        call.Msg = pdfFile.empty() ? "Stampa NON Riuscita!" : "Stampa nel File: " + pdfFile + " NON Riuscita!";
        call.IconNumber = kIconExclamation;
    }
    box.GetMsg(call);
}
