#pragma once
#include <optional>
#include <string>

#include "shell/editor_chars.h"
#include "shell/editor_window.h"

// Keeps what the editor would show; the test plays the user by setting
// Typed (the edit area's text) before a save.
class FakeEditorWindow : public EditorWindow {
public:
    void Open(const EdiSession& session, const std::string& caption, std::string text) override
    {
        Sess = session;
        Caption = caption;
        Typed = OemToAreaText(text);
        Loaded = text;
        Modified = false;
        Shown = true;
        ++Opens;
    }
    void Close() override { Shown = false; }
    bool IsOpen() const override { return Shown; }
    const EdiSession& Session() const override { return Sess; }
    bool IsModified() const override { return Modified; }
    void MarkSaved() override { Modified = false; }
    std::u32string AreaText() const override { return Typed; }
    void FocusArea() override { ++Focused; }
    std::optional<WindowRect> OuterRectTwips() const override { return WindowRect{1000, 1300, 8000, 5000}; }

    // The user types: the text changes and counts as modified.
    void Type(const std::u32string& text)
    {
        Typed = text;
        Modified = true;
    }

    EdiSession Sess;
    std::string Caption;
    std::string Loaded;  // the text as the editor received it
    std::u32string Typed;
    bool Modified = false;
    bool Shown = false;
    int Opens = 0;
    int Focused = 0;
};
