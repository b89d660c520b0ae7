#pragma once
// The rules of the working-directory panel, where the user sets the directory
// the file dialog proposes for each file kind: one directory for all kinds
// (entry 0 of WrkDir) or one per kind (entries 1..3). The panel shows the
// directories as they stand when it opens, so "&Esegui" applies only what
// the user changed; the lists shown are only updated here, never written back
// by showing them, and only the user's own choice of a directory edits
// WrkDir.
#include <array>
#include <string>
#include <vector>

#include "shell/dir_list.h"

struct RunState;

inline constexpr int kNoLabel = -1;

struct WorkDirPanel {
    // What the lists show for a kind that has no directory of its own: the
    // program's directory.
    std::string ProgramDir;
    // The kind label selected last; none before the panel first opens.
    int LastLabel = kNoLabel;
    // The directory the directory list shows, and its rows.
    std::string ListDir;
    std::vector<DirListRow> ListRows;
};

// The two-line texts of the four kind labels, from WrkDir.
std::array<std::string, 4> WorkDirLabelTexts(const RunState& state);

// Opening: the kinds take the directories the program uses now (a file
// chosen since the last opening has moved them), "Tutti i File:" keeps a
// directory only while all three kinds share it, and "Tutti i File:" is
// selected.
void OpenWorkDirPanel(RunState& state, WorkDirPanel& panel);

// Selects a kind (index 0..3; kNoLabel on opening means kind 0): the lists
// show its directory. Returns true when the selected label changed, so the
// labels are to be restyled.
bool LblWrkDir_Click(RunState& state, WorkDirPanel& panel, int index);

// The user chose dir in the directory list (or the drive list moved there).
// An unreadable directory is refused: false, and nothing changes. Otherwise
// the list enters it and, when it differs from the selected kind's entry,
// that entry takes it: all four for "Tutti i File:", else the kind's own and
// the shared entry is emptied.
bool Dir1_Click(RunState& state, WorkDirPanel& panel, const std::string& dir);

// Closes the panel: index 1 ("&Esegui") gives each kind its directory, index
// 0 ("&Rinuncia") copies nothing.
void CmdWrkDir_Click(RunState& state, int index);
