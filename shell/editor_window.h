#pragma once
// The editor window as the commands see it. One window serves the whole
// run; while it is open it holds the main window disabled, and it gives the
// main window back whenever it closes, by a menu exit or through its frame.
#include <string>

#include "platform/window_rect.h"
#include "shell/editor_text.h"

// What the editor works on: the file, its kind (FileKind 1..3) and the edit
// area that the file's size chose.
struct EdiSession {
    std::string File;
    int Kind = 0;
    EdiArea Area = EdiArea::TextBox;
};

class EditorWindow : public ProgramWindow {
public:
    // Shows the editor on session with the area's text (code page 437,
    // lines separated by LF) under caption, and disables the main window.
    // The text is handed over, so that the file's text is not held twice.
    virtual void Open(const EdiSession& session, const std::string& caption, std::string text) = 0;
    // Hides the editor and lets its text go; the main window is enabled and
    // takes the focus.
    virtual void Close() = 0;

    virtual bool IsOpen() const = 0;
    virtual const EdiSession& Session() const = 0;
    // Whether the text was changed since it was loaded or last written.
    virtual bool IsModified() const = 0;
    virtual void MarkSaved() = 0;
    // The edit area's text as the user sees it.
    virtual std::u32string AreaText() const = 0;
    // The edit area takes the focus; the editor stays open.
    virtual void FocusArea() = 0;
};
