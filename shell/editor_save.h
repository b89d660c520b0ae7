#pragma once
// "&Salva e Esci" of the editor: the text is written to its file with CR LF
// line ends and, for a data or a function file, the saved file is checked
// with the checker that reading it would use. A clean check (or a graph
// file, which has none) closes the editor; errors leave the choice of going
// on editing, leaving anyway, or seeing the error listing.
//
// The text is never lost on the way: a character that the file cannot hold
// or a write that fails is reported and the editor stays open with its text,
// and no check runs on a file that was not written.
#include <string>

class EditorWindow;
class MessageBox;
class OutputWindow;
struct EdiSession;
struct RunState;

// What the check of a saved file found; ErrFlag tells whether it passed.
struct SavedFileVerdict {
    std::string ErrText;
    std::string ListingCaption;
};

// The check that reading a file of the session's kind would make. The
// program's top floor gives it, because the checkers belong to the features.
using SavedFileCheck = SavedFileVerdict (*)(RunState& state, const EdiSession& session);

void MnuFilSav_Click(RunState& state, MessageBox& box, OutputWindow& out, EditorWindow& editor,
                     SavedFileCheck checkSavedFile);
