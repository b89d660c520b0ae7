#include "graphfiles/save_fig_text.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "graphfiles/fig_kind.h"
#include "platform/file_bytes.h"
#include "platform/oem_path.h"
#include "shell/choose_file.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/path_words.h"
#include "shell/run_state.h"

namespace {

std::string TitleOf(int kind)
{
    switch (kind) {
    case kFigData: return "TORVAN: Salva File Grafico (Dati)";
    case kFigDataModel: return "TORVAN: Salva File Grafico (Dati e Funzione)";
    case kFigDifferences: return "TORVAN: Salva File Grafico (Differenze Dati-Funzione)";
    default: return "TORVAN: Salva File Dati (Differenze Dati-Funzione)";
    }
}

int Ask(MessageBox& box, const MainWindow& main, const std::string& title, const std::string& text, int icon,
        std::vector<std::string> buttons)
{
    MsgCall call;
    call.Caller = &main;
    call.Title = title;
    call.Msg = text;
    call.IconNumber = icon;
    call.CmdCap = std::move(buttons);
    // Closing the box answers with its last button, "&Continua": nothing is
    // saved and no file is replaced.
    call.CloseAnswer = static_cast<int>(call.CmdCap.size());
    return box.GetMsg(call);
}

enum class Next { Done, ChooseAgain };

Next SaveAs(const std::string& text, MessageBox& box, const MainWindow& main, const std::string& title,
            const std::string& file)
{
    std::error_code ec;
    if (std::filesystem::exists(OemPath(file), ec)) {
        const int answer = Ask(box, main, title, "FILE " + file + " gia` Esistente: Sovrascrivo?", kIconQuestion,
                               {"&Si", "&No", "&Continua"});
        if (answer == 2)
            return Next::ChooseAgain;
        if (answer != 1)
            return Next::Done;
    }
    const FileWrite result = WriteFileBytes(file, text + "\r\n");
    if (result == FileWrite::Ok)
        return Next::Done;
    // A file opened but not written in full is a failure too: the user is
    // never left believing the figure was saved.
    const std::string message = result == FileWrite::OpenFailed
                                    ? "Specificazione File: " + file + " ERRATA!"
                                    : "Scrittura del File: " + file + " NON Riuscita!";
    const int icon = result == FileWrite::OpenFailed ? kIconQuestion : kIconExclamation;
    return Ask(box, main, title, message, icon, {"&Riprova", "&Continua"}) == 1 ? Next::ChooseAgain : Next::Done;
}

}  // namespace

std::string ProposedFigName(const std::string& datFile, int kind)
{
    std::string dir, name, ext;
    SplitPath(datFile, dir, name, ext);
    return name + FigKindSuffix(kind);
}

void SaveFigText(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog, int kind)
{
    const std::string text = kind == kFigDifferencesData ? state.Fig.DifText : state.Fig.GraText[kind];
    const std::string title = TitleOf(kind);
    for (;;) {
        state.ErrFlag = kErrOk;
        std::string file = ProposedFigName(state.DatFile, kind);
        dialog.Settings.Title = title;
        state.FileKind = kind == kFigDifferencesData ? kDataFiles : kGraphFiles;
        ChooseFile(state, dialog, box, &main, file, state.FileKind, kChooseSave);
        if (state.ErrFlag != kErrOk)
            break;
        if (SaveAs(text, box, main, title, file) == Next::Done)
            break;
    }
    state.ErrFlag = kErrOk;
}
