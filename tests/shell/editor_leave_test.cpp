#include "shell/editor_leave.h"

#include <gtest/gtest.h>

#include "fakes/fake_editor_window.h"
#include "fakes/fake_message_box.h"
#include "state/file_kind.h"

namespace {

// The end of the program and the open editor: only unsaved text is asked
// about, only "&Si" gives it up, and an editor that may close is closed.
TEST(EditorLeave, TheProgramEndsOnlyWhenTheOpenEditorMayClose)
{
    enum Answer { kNone = 0, kSi = 1, kNo = 2 };
    const struct {
        const char* Name;
        bool Open;
        bool Modified;
        Answer Given;  // kNone: the question is closed
        bool Ends;
        bool Asked;
    } cases[] = {
        {"no editor open", false, false, kNone, true, false},
        {"nothing unsaved", true, false, kNone, true, false},
        {"unsaved, Si", true, true, kSi, true, true},
        {"unsaved, No", true, true, kNo, false, true},
        {"unsaved, question closed", true, true, kNone, false, true},
    };
    for (const auto& c : cases) {
        FakeMessageBox box;
        if (c.Given != kNone)
            box.Answers = {c.Given};
        FakeEditorWindow editor;
        editor.Open({"f.dat", kDataFiles, EdiArea::TextBox}, "TORVAN: Modifica File Dati f.dat", "x\n");
        if (c.Modified)
            editor.Type(U"y\n");
        if (!c.Open)
            editor.Close();
        EXPECT_EQ(MayEndProgram(box, editor), c.Ends) << c.Name;
        EXPECT_EQ(editor.IsOpen(), c.Open && !c.Ends) << c.Name;
        ASSERT_EQ(box.Calls.size(), c.Asked ? 1u : 0u) << c.Name;
        if (c.Asked) {
            EXPECT_EQ(box.Calls[0].Caller, &editor) << c.Name;
            EXPECT_EQ(box.Calls[0].Msg, "Modifiche NON Salvate: Esco Senza Salvare?") << c.Name;
            EXPECT_EQ(box.Calls[0].CmdCap, (std::vector<std::string>{"&Si", "&No"})) << c.Name;
        }
        if (c.Open && !c.Ends)
            EXPECT_EQ(editor.AreaText(), U"y\n") << c.Name;
    }
}

}  // namespace
