/*
 * Saves in three steps, each only after the one before succeeds: the area's text is turned into
 * code page 437, written as the session's file bytes, and handed to the checker the caller
 * supplies. A failure in the first two steps sets ErrFlag, shows a one-button warning and puts the
 * focus back in the edit area. The check's outcome is read from ErrFlag, not from the verdict,
 * which only carries the listing for the errors box.
 */
#include "shell/editor_save.h"

#include <string>

#include "platform/file_bytes.h"
#include "shell/edit_file.h"
#include "shell/editor_chars.h"
#include "shell/editor_window.h"
#include "shell/file_write_message.h"
#include "shell/message_box.h"
#include "shell/output_window.h"
#include "state/run_state.h"

namespace {

// The buttons' numbers, from 1, in the errors box.
enum Answer : int { kContinueEditing = 1, kIgnoreAndExit = 2, kShowErrors = 3 };

void Warn(MessageBox& box, const EditorWindow& editor, const std::string& msg)
{
    MsgCall call;
    call.Caller = &editor;
    call.Title = EdiTitle(editor.Session().Kind);
    call.Msg = msg;
    call.IconNumber = kIconExclamation;
    call.CmdCap = {"&Continua Modifica"};
    // The answer is not needed: the editor stays open whatever the user does.
    box.GetMsg(call);
}

// Writes the text; false, with the user told why, when the file does not now
// hold it.
bool WriteText(RunState& state, MessageBox& box, const EditorWindow& editor)
{
    const EdiSession& session = editor.Session();
    // The conversion comes before any write, so a refused character leaves the file untouched.
    const AreaToOem text = AreaTextToOem(editor.AreaText());
    if (text.Refused) {
        state.ErrFlag = kErrFail;
        Warn(box, editor, UnmappableMessage(*text.Refused));
        return false;
    }
    FileWriteReport report;
    // SaveFileBytes turns the line feeds into CR LF in the way the session's area requires.
    const FileWrite written = WriteFileBytes(session.File, SaveFileBytes(session.Area, text.Text), &report);
    if (written != FileWrite::Ok) {
        // The system's own error number is preferred over the generic kErrFail.
        state.ErrFlag = report.Error != 0 ? report.Error : kErrFail;
        Warn(box, editor,
             FileWriteMessage(session.File, written, report) +
                 "\rIl Testo resta nell'Editor: il File NON e` stato Salvato.");
        return false;
    }
    return true;
}

}  // namespace

void MnuFilSav_Click(RunState& state, MessageBox& box, OutputWindow& out, EditorWindow& editor,
                     SavedFileCheck checkSavedFile)
{
    if (!WriteText(state, box, editor)) {
        editor.FocusArea();
        return;
    }
    // The file now holds the text, so the editor is marked saved before the check; leaving after
    // errors then asks no unsaved-changes question.
    editor.MarkSaved();
    const EdiSession& session = editor.Session();
    const SavedFileVerdict check = checkSavedFile(state, session);
    // The checker reports through ErrFlag: kErrOk closes the editor at once.
    if (state.ErrFlag == kErrOk) {
        editor.Close();
        return;
    }

    MsgCall call;
    call.Caller = &editor;
    call.Title = EdiTitle(session.Kind);
    call.Msg = "Errori nel File " + EdiKindWord(session.Kind) + ": " + session.File + " !";
    call.IconNumber = kIconExclamation;
    call.CmdCap = {"&Continua Modifica", "&Ignora e Esci", "&Visualizza Errori"};
    // Closing the box keeps the editor open: nothing is decided for the user.
    call.CloseAnswer = kContinueEditing;
    switch (box.GetMsg(call)) {
    case kIgnoreAndExit:
        editor.Close();
        break;
    case kShowErrors:
        // A 25 x 80 listing shown over the editor, with the checker's caption and text.
        out.OutShow(&editor, 25, 80, {"&Continua", "&Stampa", "Co&pia"}, check.ListingCaption, check.ErrText);
        // The listing has been handed over; the compiler's log starts afresh.
        if (session.Kind == kFunctionFiles)
            state.Cmp.CmpLog.clear();
        break;
    // Continuing to edit, or any answer not listed, keeps the editor open with the focus in its
    // area.
    default:
        editor.FocusArea();
        break;
    }
}
