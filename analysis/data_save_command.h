#pragma once

class FileDialog;
class MainWindow;
class MessageBox;
struct RunState;

// "Salva con &Nome" of the Dati menu: writes the data set into a file chosen
// in the save dialog, asking before it replaces a file and offering to choose
// again when the file cannot be written. Nothing else changes: DatFile, the
// recent list and the status bar stay as they were.
void MenDatSav_Click(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog);
