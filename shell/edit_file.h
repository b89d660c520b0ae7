#pragma once
// The three edit commands and EditFile, which loads a data, function or
// graph file into the editor. The command ends when the editor is shown;
// the editor then runs on its own until one of its exits.
#include <string>

class EditorWindow;
class MainWindow;
struct RunState;
struct ShellServices;

// The kind's word in the editor's titles: "Dati", "Funzioni", "Grafico".
std::string EdiKindWord(int kind);
// "TORVAN: Modifica File " + the kind's word.
std::string EdiTitle(int kind);

// Opens file (FileKind kind) in the editor. A file that does not exist is
// offered to be created; one over 40000 bytes is edited in the plain-text
// area after a question. A file that exists but is not edited (no
// permission to read it, not a regular file, over kEditorMaxBytes, a line
// over kEditorMaxLineBytes) is named in a message with the reason; ErrFlag
// then holds the system's error number, or kErrFail when the system gave
// none.
void EditFile(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor,
              const std::string& file, int kind);

// "&Modifica File" of the Dati and Funzioni menus, "&Modifica File Grafico":
// a file chosen in the editing mode of the file chooser goes to EditFile.
// Nothing else of the run changes: the data set, the function file last read
// and the current graph file stay as they were.
void MenDatMod_Click(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor);
void MenFunMod_Click(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor);
void MenGraModFil_Click(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor);
