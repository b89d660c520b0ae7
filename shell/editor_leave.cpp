/*
 * Puts the unsaved-changes question before the editor's close. MayLeaveEditor asks only when the
 * text is modified, and MayEndProgram asks through it for an open editor, then closes the editor
 * itself when allowed.
 */
#include "shell/editor_leave.h"

#include "shell/edit_file.h"
#include "shell/editor_window.h"
#include "shell/message_box.h"

namespace {

enum Answer : int { kYes = 1, kNo = 2 };

}  // namespace

bool MayLeaveEditor(MessageBox& box, const EditorWindow& editor)
{
    if (!editor.IsModified())
        return true;
    MsgCall call;
    call.Caller = &editor;
    call.Title = EdiTitle(editor.Session().Kind);
    call.Msg = "Modifiche NON Salvate: Esco Senza Salvare?";
    call.IconNumber = kIconQuestion;
    call.CmdCap = {"&Si", "&No"};
    // Closing the question decides nothing: the text stays.
    call.CloseAnswer = kNo;
    return box.GetMsg(call) == kYes;
}

bool MayEndProgram(MessageBox& box, EditorWindow& editor)
{
    if (!editor.IsOpen())
        return true;
    if (!MayLeaveEditor(box, editor))
        return false;
    // Once closed, the editor is not open, so a later MayEndProgram asks nothing.
    editor.Close();
    return true;
}
