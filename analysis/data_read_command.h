#pragma once

class FileDialog;
class MainWindow;
class MessageBox;
class OutputWindow;
struct RunState;

// "&Lettura File" of the Dati menu: the file of the recent entry picked
// (DatOld.Sel) or one chosen in the file dialog is checked; a valid file
// becomes the data set and enters the recent list, an invalid one is
// reported and the data set stays as it was.
void MenDatLet_Click(RunState& state, MessageBox& box, OutputWindow& out, MainWindow& main, FileDialog& dialog);

// Recent entry index (0..3) of the Dati menu: reads that file again.
void MenDatOld_Click(RunState& state, MessageBox& box, OutputWindow& out, MainWindow& main, FileDialog& dialog,
                     int index);
