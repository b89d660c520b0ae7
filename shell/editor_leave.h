#pragma once
// Leaving the editor without "&Salva e Esci" (Escape, or closing its window
// through the frame) never drops typed text without a question: with unsaved
// changes the user is asked first, and only "&Si" leaves. Without changes
// the editor closes at once. "&Rinuncia e Esci" is the user's own choice to
// give the text up and asks nothing.
//
// The end of the program asks the same question while the editor is open:
// the window manager's close reaches the main window even while the editor
// holds it disabled, and ending then would drop the text unasked.
class EditorWindow;
class MessageBox;

// True when the editor may close: nothing unsaved, or the user said so.
bool MayLeaveEditor(MessageBox& box, const EditorWindow& editor);

// True when the program may end. An open editor is asked first, as when it
// is left; when it may close it is closed, so that the end goes on without
// asking again.
bool MayEndProgram(MessageBox& box, EditorWindow& editor);
