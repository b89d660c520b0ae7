#pragma once
// Running a graph file on a graph window or on the printer: the graph is
// started on the output with the graph-file magnification and the paper
// orientation of the options, the file's lines are run, the lines that
// could not be run are reported, and the graph is ended (on the printer the
// page is printed). The run keeps its own parameters and data, so the data
// set and the model of the program are as they were.
#include <string>

#include "platform/graph_backend.h"

struct RunState;
struct ShellServices;
class ProgramWindow;

constexpr const char* kGraphFileCaption = "TORVAN: Visualizza File Grafico";

// over is the window that the listing or a message shows over: the graph
// window, or the main window when the output is the printer.
void RunGraphFile(RunState& state, ShellServices& services, const ProgramWindow& over, GraphBackend& out,
                  const std::string& file);
