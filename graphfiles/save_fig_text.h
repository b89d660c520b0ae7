#pragma once
// Saving a figure's graph-file text, or the differences data text, under a
// name the user chooses; the data file's name with the figure's suffix is
// proposed ("PROVA_FUN" for the data-and-model figure of PROVA.DAT).
#include <string>

class FileDialog;
class MainWindow;
class MessageBox;
struct RunState;

// The name the save dialog proposes for figure kind 0..3.
std::string ProposedFigName(const std::string& datFile, int kind);

// Saves GraText(kind) for kinds 1..3, DifText for kind 0, followed by one
// more line end. Asks before replacing a file ("&No" chooses again from the
// proposed name); a file that cannot be opened or written in full is
// reported and may be chosen again, never passed over as saved. Nothing else
// of the run changes.
void SaveFigText(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog, int kind);
