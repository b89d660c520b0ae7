#include "shell/edit_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/oem_path.h"
#include "shell/choose_file.h"
#include "shell/editor_window.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

namespace {

enum class Opening { Ok, Missing, Failed };

struct EdiFileOpen {
    Opening Result = Opening::Failed;
    int ErrorNumber = 0;  // the system's, when the opening failed
    std::uintmax_t Size = 0;
};

// Whether the file can be read, and its size. A directory is no file the
// editor can open.
EdiFileOpen OpenEdiFile(const std::string& file)
{
    EdiFileOpen open;
    std::error_code ec;
    const auto path = OemPath(file);
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        open.Result = Opening::Missing;
        return open;
    }
    if (ec) {
        open.ErrorNumber = ec.value();
        return open;
    }
    if (!std::filesystem::is_regular_file(status)) {
        open.ErrorNumber = EISDIR;
        return open;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        open.ErrorNumber = errno;
        return open;
    }
    open.Size = std::filesystem::file_size(path, ec);
    if (ec) {
        open.ErrorNumber = ec.value();
        return open;
    }
    open.Result = Opening::Ok;
    return open;
}

// The edit area's text of the file, read a piece at a time.
bool ReadAreaText(const std::string& file, EdiArea area, std::string& text, int& errorNumber)
{
    errno = 0;
    std::ifstream in(OemPath(file), std::ios::binary);
    AreaTextLoader loader(area);
    std::string piece(1 << 16, '\0');
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0)
        loader.Add(std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())));
    if (in.bad() || !in.is_open()) {
        errorNumber = errno;
        return false;
    }
    text = loader.Finish();
    return true;
}

int Ask(MessageBox& box, const ProgramWindow& over, const std::string& title, const std::string& msg,
        std::vector<std::string> buttons, int closeAnswer)
{
    MsgCall call;
    call.Caller = &over;
    call.Title = title;
    call.Msg = msg;
    call.IconNumber = kIconQuestion;
    call.CmdCap = std::move(buttons);
    call.CloseAnswer = closeAnswer;
    return box.GetMsg(call);
}

// Loading another file drops the text being edited: unsaved changes are
// given up only when the user says so. Closing the box keeps on editing.
bool MayReplaceEdits(MessageBox& box, const EditorWindow& editor)
{
    if (!editor.IsOpen() || !editor.IsModified())
        return true;
    const EdiSession& open = editor.Session();
    const std::string msg = "Il File " + EdiKindWord(open.Kind) + ": " + open.File +
                            " contiene Modifiche NON Salvate!\rAbbandonando le Modifiche sara` perso il Testo modificato.";
    return Ask(box, editor, EdiTitle(open.Kind), msg, {"&Continua Modifica", "&Abbandona Modifiche"}, 1) == 2;
}

bool MayEditLargeFile(MessageBox& box, const MainWindow& main, const std::string& file, int kind)
{
    const std::string word = EdiKindWord(kind);
    const std::string msg = "Il File " + word + ": " + file + " contiene piu` di 40000 caratteri!\r" +
                            "Continuando la Modifica File sara` utilizzato un insieme di caratteri diverso da quello selezionato.";
    // Closing the box gives the editing up, like "&Rinuncia".
    return Ask(box, main, EdiTitle(kind), msg, {"&Rinuncia", "&Continua"}, 1) == 2;
}

bool MayCreateFile(MessageBox& box, const MainWindow& main, const std::string& file, int kind)
{
    const std::string msg = "FILE " + EdiKindWord(kind) + " " + file + " NON Esistente: lo Creo?";
    return Ask(box, main, "TORVAN: Modifica File", msg, {"  &Si  ", "  &No  "}, 2) == 1;
}

// A file that exists but cannot be read (no permission, a folder, a FIFO or
// a device) is named to the user, who would otherwise see nothing happen.
void TellUnreadable(RunState& state, MessageBox& box, const MainWindow& main, const std::string& file, int kind,
                    int errorNumber)
{
    state.ErrFlag = errorNumber != 0 ? errorNumber : kErrFail;
    MsgCall call;
    call.Caller = &main;
    call.Title = EdiTitle(kind);
    call.Msg = "FILE " + EdiKindWord(kind) + " " + file + " NON Leggibile!";
    call.IconNumber = kIconExclamation;
    call.CmdCap = {"&Continua"};
    call.CloseAnswer = 1;
    box.GetMsg(call);
}

void ShowEditor(RunState& state, EditorWindow& editor, const EdiSession& session, const std::string& text)
{
    state.EdiFile = session.File;
    editor.Open(session, EdiTitle(session.Kind) + " " + session.File, text);
}

void EditCommand(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor, int kind)
{
    state.ErrFlag = kErrOk;
    s.Dialog.Settings.Title = EdiTitle(kind);
    state.FileKind = kind;
    std::string file;
    ChooseFile(state, s.Dialog, s.Box, &main, file, state.FileKind, kChooseEdit);
    if (state.ErrFlag == kErrOk)
        EditFile(state, s, main, editor, file, state.FileKind);
}

}  // namespace

std::string EdiKindWord(int kind)
{
    switch (kind) {
    case kDataFiles:
        return "Dati";
    case kFunctionFiles:
        return "Funzioni";
    case kGraphFiles:
        return "Grafico";
    default:
        return "";
    }
}

std::string EdiTitle(int kind)
{
    return "TORVAN: Modifica File " + EdiKindWord(kind);
}

void EditFile(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor,
              const std::string& file, int kind)
{
    if (!MayReplaceEdits(s.Box, editor))
        return;
    EdiSession session{file, kind, EdiArea::TextBox};
    const EdiFileOpen open = OpenEdiFile(file);
    if (open.Result == Opening::Missing) {
        state.ErrFlag = ENOENT;
        // The file itself is created only when the text is saved.
        if (MayCreateFile(s.Box, main, file, kind))
            ShowEditor(state, editor, session, "");
        return;
    }
    if (open.Result == Opening::Failed) {
        TellUnreadable(state, s.Box, main, file, kind, open.ErrorNumber);
        return;
    }
    session.Area = AreaForSize(open.Size);
    if (session.Area == EdiArea::PlainText && !MayEditLargeFile(s.Box, main, file, kind))
        return;
    std::string text;
    int errorNumber = 0;
    if (!ReadAreaText(file, session.Area, text, errorNumber)) {
        TellUnreadable(state, s.Box, main, file, kind, errorNumber);
        return;
    }
    ShowEditor(state, editor, session, text);
}

void MenDatMod_Click(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor)
{
    EditCommand(state, s, main, editor, kDataFiles);
}

void MenFunMod_Click(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor)
{
    EditCommand(state, s, main, editor, kFunctionFiles);
}

void MenGraModFil_Click(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor)
{
    EditCommand(state, s, main, editor, kGraphFiles);
}
