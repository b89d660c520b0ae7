#pragma once
// What the user is told when a printed document ends. On a system printer a
// printout that worked needs no word; without one the document became a PDF
// file, whose name the user must learn to find it. A failure is always told,
// so a printout is never taken for done when it was not.
#include <string>

class MessageBox;
class ProgramWindow;

// ok: the document was printed (the PDF is whole and under its name);
// pdfFile: the PDF's name, empty on a system printer.
void ReportPrint(MessageBox& box, const ProgramWindow* caller, bool ok, const std::string& pdfFile);
