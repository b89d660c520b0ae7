#pragma once
// The commands of the main window's "&Grafici" menu that show the standard
// figures and choose the graph file.
#include <string>

#include "graphfiles/show_graph.h"

class FileDialog;
class MainWindow;
class MessageBox;
class Sound;
struct RunState;

// The message shown when a figure lacks its data, its model or both; empty
// when nothing is missing.
std::string MissingThingsText(bool dataOk, bool modelDefined);

// "&Visualizza" of the figure kind 1..3: the figure when its data (and, for
// kinds 2 and 3, its model) are there, the missing-things message otherwise.
void ShowFigureCommand(RunState& state, MessageBox& box, Sound& sound, MainWindow& main,
                       const NewGraphWindow& newWindow, int kind);

// "&Lettura File Grafico": the graph file is chosen (from the recent entry
// picked in GraOld.Sel, or in the open dialog) and put on top of the recent
// list; the file is read only when it is run. Always refreshes the main
// window and clears the recent pick.
void MenGraLetFil_Click(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog);
// Recent entry index 0..3 of the graph files.
void MenGraOld_Click(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog, int index);
