/*
 * Runs the Dati menu's save-as command as a loop: choose a file, then try to write the data set
 * there. The loop ends when the choice is given up or SaveChosenFile reports it done.
 */
#include "analysis/data_save_command.h"

#include <string>

#include "analysis/write_data_file.h"
#include "shell/choose_file.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/save_chosen_file.h"
#include "state/run_state.h"

namespace {

constexpr const char* kTitle = "TORVAN: Salva con Nome File Dati";

}  // namespace

void MenDatSav_Click(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog)
{
    // The dialog proposes the name of the data set's own file.
    std::string file = state.DatFile;
    // ChooseFile's outcome is read from ErrFlag, so ErrFlag is reset before every choice.
    for (;;) {
        state.ErrFlag = kErrOk;
        dialog.Settings.Title = kTitle;
        state.FileKind = kDataFiles;
        ChooseFile(state, dialog, box, &main, file, state.FileKind, kChooseSave);
        if (state.ErrFlag != kErrOk)
            break;
        const auto write = [&](FileWriteReport& report) { return WriteDataFile(file, state.Data, &report); };
        if (SaveChosenFile(box, main, kTitle, file, write) == SaveNext::Done)
            break;
    }
    // ErrFlag is left at kErrOk even after a given-up choice.
    state.ErrFlag = kErrOk;
}
