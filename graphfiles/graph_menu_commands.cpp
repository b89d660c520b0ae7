/*
 * Handles the Grafici menu commands that show a standard figure and pick the graph file.
 * ShowFigureCommand asks MissingThingsText whether the data and, except for the data-only figure,
 * the model are there before ShowGraph draws. MenGraLetFil_Click takes the file from the recent
 * entry in GraOld.Sel or from the open dialog. Only when ErrFlag stays kErrOk does it record the
 * file as GraFile and move it to the top of the recent list. MenGraOld_Click stores the pick as
 * index + 1, so 0 keeps meaning no pick.
 */
#include "graphfiles/graph_menu_commands.h"

#include "graphfiles/fig_kind.h"
#include "shell/choose_file.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/recent_files.h"
#include "shell/recent_file_check.h"
#include "state/run_state.h"

namespace {

constexpr const char* kReadTitle = "TORVAN: Lettura File Grafico";

}  // namespace

std::string MissingThingsText(bool dataOk, bool modelDefined)
{
    std::string what;
    if (!dataOk && !modelDefined)
        what = "Dati e Funzione NON definiti!";
    else if (!dataOk)
        what = "Dati NON Definiti!";
    else if (!modelDefined)
        what = "Funzione NON Definita!";
    else
        return "";
    return what + "     <*> per Continuare";
}

void ShowFigureCommand(RunState& state, MessageBox& box, Sound& sound, MainWindow& main,
                       const NewGraphWindow& newWindow, int kind)
{
    // The data-only figure needs no model, so for it the model counts as defined.
    const bool modelDefined = kind == kFigData || state.Mod.FunDefined;
    const std::string missing = MissingThingsText(state.DatOk, modelDefined);
    if (!missing.empty()) {
        box.PlainMsg(missing, "");
        if (kind == kFigData)
            main.Msg();
        return;
    }
    ShowGraph(state, box, sound, main, newWindow, kind);
}

void MenGraLetFil_Click(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog)
{
    state.ErrFlag = kErrOk;
    std::string file;
    if (state.GraOld.Sel > 0) {
        file = state.GraOld.Entry[state.GraOld.Sel];
        if (!RecentFileReadable(box, main, kReadTitle, file))
            state.ErrFlag = kErrFail;
    } else {
        dialog.Settings.Title = kReadTitle;
        state.FileKind = kGraphFiles;
        ChooseFile(state, dialog, box, &main, file, state.FileKind, kChooseRead);
    }
    if (state.ErrFlag == kErrOk) {
        state.GraFile = file;
        state.GraFileOk = true;
        InsertRecent(state.GraOld, file);
    }
    main.Msg();
    state.GraOld.Sel = 0;
}

void MenGraOld_Click(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog, int index)
{
    state.GraOld.Sel = index + 1;
    MenGraLetFil_Click(state, box, main, dialog);
}
