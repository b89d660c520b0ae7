#include "analysis/data_save_command.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/write_data_file.h"
#include "platform/oem_path.h"
#include "shell/choose_file.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/run_state.h"

namespace {

constexpr const char* kTitle = "TORVAN: Salva con Nome File Dati";

int Ask(MessageBox& box, const MainWindow& main, const std::string& text, int icon,
        std::vector<std::string> buttons)
{
    MsgCall call;
    call.Caller = &main;
    call.Title = kTitle;
    call.Msg = text;
    call.IconNumber = icon;
    call.CmdCap = std::move(buttons);
    // Closing the box answers with its last button, "&Continua": the
    // command ends and no file is replaced.
    call.CloseAnswer = static_cast<int>(call.CmdCap.size());
    return box.GetMsg(call);
}

bool FileExists(const std::string& file)
{
    std::error_code ec;
    return std::filesystem::exists(OemPath(file), ec);
}

enum class Next { Done, ChooseAgain };

// Steps after the choice of a name: the question about replacing a file,
// the writing, and what the user answers to a failure.
Next SaveAs(const RunState& state, MessageBox& box, const MainWindow& main, const std::string& file)
{
    if (FileExists(file)) {
        const int answer = Ask(box, main, "FILE " + file + " gia` Esistente: Sovrascrivo?", kIconQuestion,
                               {"&Si", "&No", "&Continua"});
        if (answer == 2)
            return Next::ChooseAgain;
        if (answer != 1)
            return Next::Done;
    }
    const DataFileWrite result = WriteDataFile(file, state.Data);
    if (result == DataFileWrite::Ok)
        return Next::Done;
    // A file that was opened but not written in full is reported like one
    // that could not be opened: the user is never left believing it saved.
    const std::string text = result == DataFileWrite::OpenFailed
                                 ? "Specificazione File: " + file + " ERRATA!"
                                 : "Scrittura del File: " + file + " NON Riuscita!";
    const int icon = result == DataFileWrite::OpenFailed ? kIconQuestion : kIconExclamation;
    return Ask(box, main, text, icon, {"&Riprova", "&Continua"}) == 1 ? Next::ChooseAgain : Next::Done;
}

}  // namespace

void MenDatSav_Click(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog)
{
    // The dialog proposes the name of the data set's own file.
    std::string file = state.DatFile;
    for (;;) {
        state.ErrFlag = kErrOk;
        dialog.Settings.Title = kTitle;
        state.FileKind = kDataFiles;
        ChooseFile(state, dialog, box, &main, file, state.FileKind, kChooseSave);
        if (state.ErrFlag != kErrOk)
            break;
        if (SaveAs(state, box, main, file) == Next::Done)
            break;
    }
    state.ErrFlag = kErrOk;
}
