#pragma once
// Leaving the editor without "&Salva e Esci" (Escape, or closing its window
// through the frame) never drops typed text without a question: with unsaved
// changes the user is asked first, and only "&Si" leaves. Without changes
// the editor closes at once. "&Rinuncia e Esci" is the user's own choice to
// give the text up and asks nothing.
class EditorWindow;
class MessageBox;

// True when the editor may close: nothing unsaved, or the user said so.
bool MayLeaveEditor(MessageBox& box, const EditorWindow& editor);
