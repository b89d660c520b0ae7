#include "shell/work_dir_panel.h"

#include "state/run_state.h"

namespace {

constexpr const char* kKindTexts[4] = {" Tutti i File:", " File Dati:", " File Funzioni:", " File Grafici:"};

// A kind without a directory (the shared entry after the kinds parted) shows
// the program directory, which is not written back to it.
const std::string& ShownDir(const RunState& state, const WorkDirPanel& panel, int kind)
{
    return state.WrkDir[kind].empty() ? panel.ProgramDir : state.WrkDir[kind];
}

// The list shows dir; a directory that can no longer be read still shows
// its way down from the root.
void ShowDir(WorkDirPanel& panel, const std::string& dir)
{
    panel.ListDir = dir;
    auto rows = ReadDirList(dir);
    panel.ListRows = rows ? std::move(*rows) : DirChainRows(dir);
}

}  // namespace

std::array<std::string, 4> WorkDirLabelTexts(const RunState& state)
{
    std::array<std::string, 4> texts;
    for (int kind = 0; kind < 4; ++kind)
        texts[kind] = std::string(kKindTexts[kind]) + "\r\n " + state.WrkDir[kind];
    return texts;
}

void OpenWorkDirPanel(RunState& state, WorkDirPanel& panel)
{
    state.WrkDir[1] = state.DatDir;
    state.WrkDir[2] = state.FunDir;
    state.WrkDir[3] = state.GraDir;
    const bool shared = state.DatDir == state.FunDir && state.DatDir == state.GraDir;
    state.WrkDir[0] = shared ? state.DatDir : std::string();
    panel.LastLabel = kNoLabel;
    LblWrkDir_Click(state, panel, kNoLabel);
}

bool LblWrkDir_Click(RunState& state, WorkDirPanel& panel, int index)
{
    if (index == kNoLabel)
        index = 0;
    if (index < 0 || index > 3)
        return false;
    const bool moved = index != panel.LastLabel;
    ShowDir(panel, ShownDir(state, panel, index));
    state.WrkDirKind = index;
    panel.LastLabel = index;
    return moved;
}

bool Dir1_Click(RunState& state, WorkDirPanel& panel, const std::string& dir)
{
    auto rows = ReadDirList(dir);
    if (!rows)
        return false;
    panel.ListDir = dir;
    panel.ListRows = std::move(*rows);
    const int kind = state.WrkDirKind;
    if (dir != state.WrkDir[kind]) {
        state.WrkDir[kind] = dir;
        if (kind == 0)
            state.WrkDir.fill(dir);
        else
            state.WrkDir[0].clear();
    }
    return true;
}

void CmdWrkDir_Click(RunState& state, int index)
{
    if (index != 1)
        return;
    state.DatDir = state.WrkDir[1];
    state.FunDir = state.WrkDir[2];
    state.GraDir = state.WrkDir[3];
}
