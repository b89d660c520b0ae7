/*
 * Carries an edit command from the choice of a file to the editor shown. EditCommand sets the
 * dialog's title and FileKind, lets ChooseFile pick a name, and passes it on to EditFile only
 * while ErrFlag stays kErrOk. EditFile first protects unsaved text in an open editor, then opens
 * the file through EdiFileReader and branches on its state. A missing file may open an empty
 * editor, a refused one is reported by TellRefused, and a large one asks before using the
 * plain-text area. Every question goes through Ask, where closing the box counts as a given
 * answer.
 */
#include "shell/edit_file.h"

#include <cerrno>

#include "shell/choose_file.h"
#include "shell/edi_file_reader.h"
#include "shell/editor_window.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

namespace {

// Returns the number, from 1, of the button pressed, or closeAnswer when the box is closed without
// one.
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
    // No editor, or one with nothing unsaved, loses nothing by being replaced.
    if (!editor.IsOpen() || !editor.IsModified())
        return true;
    const EdiSession& open = editor.Session();
    const std::string msg = "Il File " + EdiKindWord(open.Kind) + ": " + open.File +
                            " contiene Modifiche NON Salvate!\rAbbandonando le Modifiche sara` perso il Testo modificato.";
    // Only the second button gives the edits up; a close answers 1 and keeps them.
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
    // Only "  &Si  " creates; a close counts as the second button, "No".
    return Ask(box, main, "TORVAN: Modifica File", msg, {"  &Si  ", "  &No  "}, 2) == 1;
}

// Why a file that exists is not edited, in the words the user reads.
std::string RefusalReason(const EdiFileReader& reader)
{
    // Missing is handled by EditFile before any refusal, so it and Failed both fall to the default
    // wording.
    switch (reader.State()) {
    case EdiFileState::NoPermission:
        return " NON Leggibile: Permesso di Lettura Negato!";
    case EdiFileState::NotRegular:
        return " NON e` un File Regolare!";
    case EdiFileState::TooLarge:
        return " Troppo Grande per l'Editor (oltre 16 MB)!";
    case EdiFileState::LineTooLong:
        return ": la Riga " + std::to_string(reader.LongLine()) + " e` Troppo Lunga per l'Editor (oltre " +
               std::to_string(kEditorMaxLineBytes) + " caratteri)!";
    default:
        return " NON Leggibile!";
    }
}

// A file that exists but is not edited (no permission, not a regular file,
// too large) is named to the user with the reason, since the user would
// otherwise see nothing happen.
void TellRefused(RunState& state, MessageBox& box, const MainWindow& main, const std::string& file, int kind,
                 const EdiFileReader& reader)
{
    // The system's own error number is preferred over the generic kErrFail.
    state.ErrFlag = reader.ErrorNumber() != 0 ? reader.ErrorNumber() : kErrFail;
    WarnContinue(box, &main, EdiTitle(kind), "FILE " + EdiKindWord(kind) + " " + file + RefusalReason(reader));
}

void ShowEditor(RunState& state, EditorWindow& editor, const EdiSession& session, std::string text)
{
    // EdiFile is set before the window opens, so it names the file being edited from then on.
    state.EdiFile = session.File;
    editor.Open(session, EdiTitle(session.Kind) + " " + session.File, std::move(text));
}

void EditCommand(RunState& state, ShellServices& s, const MainWindow& main, EditorWindow& editor, int kind)
{
    // ErrFlag is reset so that only ChooseFile's outcome decides whether EditFile runs.
    state.ErrFlag = kErrOk;
    s.Dialog.Settings.Title = EdiTitle(kind);
    state.FileKind = kind;
    std::string file;
    // EditFile receives state.FileKind as ChooseFile leaves it, rather than kind.
    ChooseFile(state, s.Dialog, s.Box, &main, file, state.FileKind, kChooseEdit);
    if (state.ErrFlag == kErrOk)
        EditFile(state, s, main, editor, file, state.FileKind);
}

}  // namespace

std::string EdiKindWord(int kind)
{
    // An unknown kind gives an empty word, so a title then ends in a trailing blank.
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
    // This comes before the file is opened: keeping the edits leaves the open editor, and ErrFlag,
    // as they were.
    if (!MayReplaceEdits(s.Box, editor))
        return;
    EdiSession session{file, kind, EdiArea::TextBox};
    // The reader opens and tests the file at once; its state selects the branch below.
    EdiFileReader reader(file);
    if (reader.State() == EdiFileState::Missing) {
        // ErrFlag holds ENOENT whether or not the user then creates the file.
        state.ErrFlag = ENOENT;
        // The file itself is created only when the text is saved.
        if (MayCreateFile(s.Box, main, file, kind))
            ShowEditor(state, editor, session, "");
        return;
    }
    if (reader.State() != EdiFileState::Readable) {
        TellRefused(state, s.Box, main, file, kind, reader);
        return;
    }
    // A file over kTextBoxMaxBytes goes to the plain-text area only after the user agrees;
    // declining returns with ErrFlag unchanged.
    session.Area = AreaForSize(reader.Size());
    if (session.Area == EdiArea::PlainText && !MayEditLargeFile(s.Box, main, file, kind))
        return;
    std::string text;
    // Reading can still refuse a file that grew past the limit or holds an overlong line;
    // TellRefused then reports the new state.
    if (!reader.ReadAreaText(session.Area, text)) {
        TellRefused(state, s.Box, main, file, kind, reader);
        return;
    }
    ShowEditor(state, editor, session, std::move(text));
}

// The three handlers differ only in the FileKind they hand to EditCommand.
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
