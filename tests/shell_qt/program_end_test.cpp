#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/saved_file_check.h"
#include "shell/edit_file.h"
#include "shell/qt/editor_menu.h"
#include "shell/qt/frm_edi.h"
#include "started_window.h"

namespace {

// The program with its editor wired as the program wires it, started, and
// a data file open in the editor with typed text.
struct EditingProgram : StartedWindow {
    EditingProgram()
    {
        ConnectEditorMenus(window, state, services, editor, CheckSavedFile);
        window.Form_Load();
        std::ofstream(file, std::ios::binary) << "x\r\ny\r\n";
        EditFile(state, services, window, editor, file, kDataFiles);
        box.Calls.clear();
    }
    void Type(const QString& text) { editor.EdCtl()->textCursor().insertText(text); }
    std::string Bytes() const
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A close as the window manager sends it, which reaches the main window
    // although the editor holds it disabled.
    bool CloseFromWindowManager() { return window.windowHandle()->close(); }

    FrmEdi editor{&window, window.Lock(), state.FntText};
    std::string file = programDir.filePath(QStringLiteral("dati.dat")).toStdString();
};

TEST(ProgramEnd, UnsavedTextIsKeptUnlessTheUserGivesItUp)
{
    EditingProgram p;
    ASSERT_TRUE(p.editor.isVisible());
    EXPECT_FALSE(p.window.isEnabled());
    p.Type(QStringLiteral("nuovo "));

    // "&No", and the question closed, keep the program running with the text.
    for (const int answer : {2, 0}) {
        p.box.Answers.clear();
        if (answer != 0)
            p.box.Answers.push_back(answer);
        EXPECT_FALSE(p.CloseFromWindowManager()) << answer;
        EXPECT_TRUE(p.window.isVisible()) << answer;
        EXPECT_TRUE(p.editor.isVisible()) << answer;
        EXPECT_FALSE(p.window.isEnabled()) << answer;
        EXPECT_EQ(p.editor.EdCtl()->toPlainText(), QStringLiteral("nuovo x\ny\n")) << answer;
    }
    ASSERT_EQ(p.box.Calls.size(), 2u);
    const MsgCall& question = p.box.Calls[0];
    EXPECT_EQ(question.Caller, &p.editor);
    EXPECT_EQ(question.Title, "TORVAN: Modifica File Dati");
    EXPECT_EQ(question.Msg, "Modifiche NON Salvate: Esco Senza Salvare?");
    EXPECT_EQ(question.IconNumber, kIconQuestion);
    EXPECT_EQ(question.CmdCap, (std::vector<std::string>{"&Si", "&No"}));

    // "&Si" ends the run: the event loop returns, nothing is written.
    p.box.Answers = {1};
    QTimer::singleShot(0, &p.window, [&] { p.CloseFromWindowManager(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(p.window.isVisible());
    EXPECT_FALSE(p.editor.isVisible());
    EXPECT_EQ(p.box.Calls.size(), 3u);
    EXPECT_EQ(p.Bytes(), "x\r\ny\r\n");
}

TEST(ProgramEnd, AnEditorWithoutChangesEndsWithTheProgramUnasked)
{
    EditingProgram p;
    p.window.close();
    EXPECT_FALSE(p.window.isVisible());
    EXPECT_FALSE(p.editor.isVisible());
    EXPECT_TRUE(p.box.Calls.empty());
}

}  // namespace
