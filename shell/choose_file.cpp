#include "shell/choose_file.h"

#include <optional>

#include "shell/file_dialog.h"
#include "shell/message_box.h"
#include "shell/path_words.h"
#include "shell/read_refusal_text.h"
#include "state/run_state.h"

namespace {

struct KindFiles {
    const char* Name;  // as the dialog and the messages name the kind
    std::string* Dir;
    std::string* Ext;
    const char* SaveExt;  // given to a saved file named without an extension
};

std::optional<KindFiles> FilesOfKind(RunState& state, int kind)
{
    switch (kind) {
    case kDataFiles:
        return KindFiles{"Dati", &state.DatDir, &state.DatExt, "DAT"};
    case kFunctionFiles:
        return KindFiles{"Funzioni", &state.FunDir, &state.FunExt, "FCN"};
    case kGraphFiles:
        return KindFiles{"Grafici", &state.GraDir, &state.GraExt, "GRA"};
    default:
        return std::nullopt;
    }
}

// The kind's entry shows the files with its extension; a kind whose last
// file had none shows every file ("*." would show only names without a
// point, which is not what the user chose from).
std::string KindFilter(const KindFiles& files)
{
    const std::string pattern = files.Ext->empty() ? "*" : "*." + *files.Ext;
    return std::string("File ") + files.Name + " (" + pattern + ")";
}

bool AskToChooseAgain(MessageBox& box, const ProgramWindow* mainWindow, const KindFiles& files,
                      const std::string& file, ReadRefusal refusal)
{
    MsgCall call;
    call.Caller = mainWindow;
    call.Title = std::string("TORVAN: Lettura File ") + files.Name;
    call.Msg = std::string("Il File ") + files.Name + " Specificato: " + file + " " + ReadRefusalText(refusal) + "!";
    call.IconNumber = kIconQuestion;
    call.CmdCap = {"&Continua", "&Rinuncia"};
    call.kOriCen = 0;
    call.kVerCen = 0;
    return box.GetMsg(call) == 1;
}

}  // namespace

void ChooseFile(RunState& state, FileDialog& dialog, MessageBox& box, const ProgramWindow* mainWindow,
                std::string& file, int kind, int mode)
{
    state.ErrFlag = kErrOk;
    const auto files = FilesOfKind(state, kind);
    if (!files || mode < kChooseRead || mode > kChooseSave) {
        state.ErrFlag = kErrFail;
        return;
    }
    FileDialogSettings& settings = dialog.Settings;
    settings.FileName = file;
    settings.InitDir = *files->Dir;
    settings.Filters = {"Tutti i File (*)", KindFilter(*files)};
    settings.FilterIndex = 1;
    const auto dialogMode = mode == kChooseSave ? FileDialogMode::Save : FileDialogMode::Open;

    for (;;) {
        const auto chosen = dialog.Show(dialogMode);
        if (!chosen) {
            state.ErrFlag = kErrCancelled;
            return;
        }
        if (mode == kChooseSave) {
            // A saved file carries its kind's extension, so that the
            // kind's own filter lists it when it is read again.
            file = WithExtension(*chosen, files->SaveExt);
            return;
        }
        if (mode == kChooseEdit) {
            file = *chosen;
            return;
        }
        const ReadRefusal refusal = ReadRefusalOf(*chosen);
        if (refusal == ReadRefusal::None) {
            file = *chosen;
            std::string dir, name, ext;
            SplitPath(file, dir, name, ext);
            *files->Ext = ext;
            *files->Dir = FileDirectory(file);
            return;
        }
        if (refusal == ReadRefusal::Failed) {
            // The system would not say what is there: tell the user that
            // nothing is read, and end the choice.
            file = *chosen;
            box.PlainMsg(std::string("Il File ") + files->Name + " Specificato: " + file + " " +
                             ReadRefusalText(refusal) + "!",
                         std::string("TORVAN: Lettura File ") + files->Name);
            state.ErrFlag = kErrFail;
            return;
        }
        // Something the user can mend by choosing again: nothing of that
        // name, no right to read it, or no file but a folder or a device.
        if (AskToChooseAgain(box, mainWindow, *files, *chosen, refusal)) {
            settings.FileName.clear();
            continue;
        }
        file = *chosen;
        state.ErrFlag = kErrFail;
        return;
    }
}
