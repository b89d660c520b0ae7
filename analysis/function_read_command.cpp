/*
 * Handles the command that reads a function file. FileToRead takes the file from the recent list
 * or the dialog, and ReadFunctionFile checks it with log options set from ShowErrList. The file is
 * then either installed by UseValidFile or reported by ReportErrors. Sel and ErrFlag are reset on
 * every exit, so the next command starts from the dialog with no error pending.
 */
#include "analysis/function_read_command.h"

#include <string>

#include "analysis/read_function_file.h"
#include "analysis/undefine_model.h"
#include "shell/choose_file.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/output_window.h"
#include "shell/recent_file_check.h"
#include "shell/recent_files.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

namespace {

constexpr const char* kTitle = "TORVAN: Lettura File Funzioni";

// The file of the picked recent entry, or the one chosen in the dialog;
// nothing when the choice was cancelled or given up.
bool FileToRead(RunState& state, ShellServices& s, const MainWindow& main, std::string& file)
{
    const RecentList& recent = state.FunOld;
    if (recent.Sel != 0) {
        // A selection outside 1..N names no entry, so nothing is read.
        if (recent.Sel < 1 || recent.Sel > recent.N)
            return false;
        file = recent.Entry[static_cast<std::size_t>(recent.Sel)];
        return RecentFileReadable(s.Box, main, kTitle, file);
    }
    s.Dialog.Settings.Title = kTitle;
    state.FileKind = kFunctionFiles;
    // The outcome of the dialog is known only through ErrFlag, which is tested next.
    ChooseFile(state, s.Dialog, s.Box, &main, file, state.FileKind, kChooseRead);
    return state.ErrFlag == kErrOk;
}

void UseValidFile(RunState& state, MainWindow& main, MenuState& menus, const std::string& file)
{
    state.FunFile = file;
    state.FunFileOk = true;
    menus[MenuItem::MenFunCar].Enabled = true;
    // User entries leave the catalogue. A defined model whose SelG lies past the built-in forms
    // was using one of them, so it is undefined.
    DropUserEntries(state.Cat);
    if (state.Mod.FunDefined && state.Mod.SelG > state.Cat.NCatGBuiltin)
        UndefineModel(state, menus);
    InsertRecent(state.FunOld, state.FunFile);
    main.Msg();
}

void ReportErrors(RunState& state, ShellServices& s, const MainWindow& main, const std::string& file)
{
    if (state.ShowErrList) {
        // With the error list on, the compile log is shown and then emptied; otherwise only a
        // warning that names the file appears.
        s.Out.OutShow(&main, 25, 80, {"&Continua", "&Stampa", "Co&pia"}, std::string(kTitle) + " - ERRORI",
                      state.Cmp.CmpLog);
        state.Cmp.CmpLog.clear();
        return;
    }
    WarnContinue(s.Box, &main, kTitle, "Errori nella Lettura del File Funzioni: " + file + "!");
}

}  // namespace

void MenFunLet_Click(RunState& state, ShellServices& services, MainWindow& main, MenuState& menus)
{
    std::string file;
    if (FileToRead(state, services, main, file)) {
        // FlgList follows ShowErrList, the same setting ReportErrors uses to choose between
        // showing the log and a plain warning.
        state.ErrFlag = kErrOk;
        state.Cmp.CmpLog.clear();
        state.Cmp.FlgCheckFun = true;
        state.Cmp.FlgList = state.ShowErrList;
        ReadFunctionFile(state, file, false);
        if (state.ErrFlag == kErrOk)
            UseValidFile(state, main, menus, file);
        else
            ReportErrors(state, services, main, file);
    }
    // Reset on every path, including a cancelled choice, so a later read through the dialog does
    // not reuse the recent entry.
    state.FunOld.Sel = 0;
    state.ErrFlag = kErrOk;
}

void MenFunOld_Click(RunState& state, ShellServices& services, MainWindow& main, MenuState& menus, int index)
{
    // Menu indices are 0-based while Sel is 1-based, because Sel = 0 means the dialog.
    state.FunOld.Sel = index + 1;
    MenFunLet_Click(state, services, main, menus);
}
