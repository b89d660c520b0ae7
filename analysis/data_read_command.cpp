#include "analysis/data_read_command.h"

#include <string>

#include "analysis/check_data_file.h"
#include "analysis/read_data_file.h"
#include "shell/choose_file.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/output_window.h"
#include "shell/recent_file_check.h"
#include "shell/recent_files.h"
#include "state/run_state.h"

namespace {

constexpr const char* kTitle = "TORVAN: Lettura File Dati";

void Warn(MessageBox& box, const MainWindow& main, const std::string& text)
{
    WarnContinue(box, &main, kTitle, text);
}

void ReportErrors(RunState& state, MessageBox& box, OutputWindow& out, const MainWindow& main,
                  const std::string& file, const DataFileCheck& check)
{
    if (state.ShowErrList)
        out.OutShow(&main, 25, 80, {"&Continua", "&Stampa", "Co&pia"}, std::string(kTitle) + " - ERRORI",
                    check.ErrText);
    else
        Warn(box, main, "Errori nella Lettura del File Dati: " + file + "!");
}

// The file of the picked recent entry, or the one chosen in the dialog;
// nothing when the choice was cancelled or given up.
bool FileToRead(RunState& state, MessageBox& box, const MainWindow& main, FileDialog& dialog, std::string& file)
{
    RecentList& recent = state.DatOld;
    if (recent.Sel != 0) {
        if (recent.Sel < 1 || recent.Sel > recent.N)
            return false;
        file = recent.Entry[recent.Sel];
        return RecentFileReadable(box, main, kTitle, file);
    }
    dialog.Settings.Title = kTitle;
    state.FileKind = kDataFiles;
    ChooseFile(state, dialog, box, &main, file, state.FileKind, kChooseRead);
    return state.ErrFlag == kErrOk;
}

void ReadChosenFile(RunState& state, MessageBox& box, OutputWindow& out, const MainWindow& main,
                    const std::string& file)
{
    state.ErrFlag = kErrOk;
    const DataFileCheck check = CheckDataFile(file, state.ErrFlag);
    if (state.ErrFlag != kErrOk) {
        ReportErrors(state, box, out, main, file, check);
        return;
    }
    if (check.Declared != check.Valid)
        Warn(box, main, "Numero Dati Dichiarati Diverso da Numero Dati Trovati!");
    if (!ReadDataFile(state, file, check)) {
        // What the check found is no longer there: nothing half read is
        // taken, the data set stays as it was.
        Warn(box, main, "Il File Dati " + file + " e` Cambiato durante la Lettura!");
        return;
    }
    // The figures of the previous data no longer hold: their texts go, so
    // their save commands stay disabled until a figure is drawn again.
    for (int kind = 1; kind <= 3; ++kind)
        state.Fig.GraText[kind].clear();
    state.Fig.DifText.clear();
    InsertRecent(state.DatOld, state.DatFile);
}

}  // namespace

void MenDatLet_Click(RunState& state, MessageBox& box, OutputWindow& out, MainWindow& main, FileDialog& dialog)
{
    std::string file;
    if (FileToRead(state, box, main, dialog, file))
        ReadChosenFile(state, box, out, main, file);
    // The refresh shows the file in the status bar and enables the save
    // command while a data set is present.
    main.Msg();
    state.DatOld.Sel = 0;
    state.ErrFlag = kErrOk;
}

void MenDatOld_Click(RunState& state, MessageBox& box, OutputWindow& out, MainWindow& main, FileDialog& dialog,
                     int index)
{
    state.DatOld.Sel = index + 1;
    MenDatLet_Click(state, box, out, main, dialog);
}
