#pragma once
// Joins the printer's reports to the program's message box: every printed
// document that ends is told over the window the user is working in (the
// main window when none of the program's windows is active).
class MessageBox;
class ProgramWindow;

void ReportPrintsIn(MessageBox& box, const ProgramWindow& mainWindow);
