#include "shell/edit_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "app/input_form_continuation.h"
#include "fakes/fake_editor_window.h"
#include "fakes/fake_file_dialog.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "fakes/fake_sound.h"
#include "platform/program_launcher.h"
#include "shell/shell_services.h"
#include "state/run_state.h"
#include "support/fresh_dir.h"

namespace {

namespace fs = std::filesystem;

class NoLauncher : public ProgramLauncher {
public:
    bool Start(const std::string&) override { return false; }
};

class EditFileTest : public ::testing::Test {
protected:
    void SetUp() override { root = FreshTestDir("edit_file_"); }
    void TearDown() override { fs::remove_all(root); }

    std::string MakeFile(const std::string& name, const std::string& bytes)
    {
        const fs::path path = root / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    void Edit(const std::string& file, int kind) { EditFile(state, services, mainWindow, editor, file, kind); }

    fs::path root;
    RunState state;
    FakeMessageBox box;
    FakeOutputWindow out;
    FakeFileDialog dialog;
    FakeSound sound;
    NoLauncher launcher;
    FakeInputForm form;
    ShellServices services{box, out, dialog, sound, launcher, form, RunInputFormContinuation};
    FakeMainWindow mainWindow{state};
    FakeEditorWindow editor;
};

TEST_F(EditFileTest, TheThreeCommandsEditTheirKindAndChangeNothingElse)
{
    struct Case {
        void (*Command)(RunState&, ShellServices&, const MainWindow&, EditorWindow&);
        int Kind;
        const char* Title;
    };
    const Case cases[] = {
        {MenDatMod_Click, kDataFiles, "TORVAN: Modifica File Dati"},
        {MenFunMod_Click, kFunctionFiles, "TORVAN: Modifica File Funzioni"},
        {MenGraModFil_Click, kGraphFiles, "TORVAN: Modifica File Grafico"},
    };
    const std::string file = MakeFile("f.txt", "riga\r\n");
    state.DatFile = "dati.dat";
    state.FunFile = "fun.fcn";
    state.GraFile = "gra.gra";
    for (const auto& c : cases) {
        dialog.Answers.push_back(file);
        c.Command(state, services, mainWindow, editor);
        EXPECT_EQ(dialog.Shown.back().Title, c.Title);
        EXPECT_EQ(dialog.Modes.back(), FileDialogMode::Open) << c.Title;
        EXPECT_EQ(state.FileKind, c.Kind);
        EXPECT_EQ(editor.Sess.Kind, c.Kind);
        EXPECT_EQ(editor.Caption, std::string(c.Title) + " " + file);
        EXPECT_EQ(state.EdiFile, file);
    }
    EXPECT_EQ(state.DatFile, "dati.dat");
    EXPECT_EQ(state.FunFile, "fun.fcn");
    EXPECT_EQ(state.GraFile, "gra.gra");
    EXPECT_TRUE(box.Calls.empty());
}

TEST_F(EditFileTest, ACancelledDialogOpensNothing)
{
    dialog.Answers.push_back(std::nullopt);
    MenDatMod_Click(state, services, mainWindow, editor);
    EXPECT_EQ(state.ErrFlag, kErrCancelled);
    EXPECT_EQ(editor.Opens, 0);
}

TEST_F(EditFileTest, TheTextBoxTakes40000BytesWithoutAQuestion)
{
    const std::string line(38, 'x');
    std::string bytes;
    while (bytes.size() < 40000)
        bytes += line + "\r\n";
    bytes.resize(40000);
    Edit(MakeFile("limit.dat", bytes), kDataFiles);
    EXPECT_TRUE(box.Calls.empty());
    EXPECT_EQ(editor.Sess.Area, EdiArea::TextBox);
    EXPECT_EQ(editor.Loaded, LoadAreaText(EdiArea::TextBox, bytes));
}

TEST_F(EditFileTest, ALargerFileAsksFirst)
{
    const std::string bytes(40001, 'y');
    const std::string file = MakeFile("large.gra", bytes);
    box.Answers = {1};  // "&Rinuncia"
    Edit(file, kGraphFiles);
    EXPECT_EQ(editor.Opens, 0);
    ASSERT_EQ(box.Calls.size(), 1u);
    const MsgCall& call = box.Calls[0];
    EXPECT_EQ(call.Caller, &mainWindow);
    EXPECT_EQ(call.Title, "TORVAN: Modifica File Grafico");
    EXPECT_EQ(call.IconNumber, kIconQuestion);
    EXPECT_EQ(call.CmdCap, (std::vector<std::string>{"&Rinuncia", "&Continua"}));
    EXPECT_EQ(call.Msg, "Il File Grafico: " + file + " contiene piu` di 40000 caratteri!\r"
                        "Continuando la Modifica File sara` utilizzato un insieme di caratteri diverso da "
                        "quello selezionato.");

    box.Answers.clear();  // closing the question gives up like "&Rinuncia"
    Edit(file, kGraphFiles);
    EXPECT_EQ(editor.Opens, 0);

    box.Answers = {2};  // "&Continua"
    Edit(file, kGraphFiles);
    EXPECT_EQ(editor.Sess.Area, EdiArea::PlainText);
    EXPECT_EQ(editor.Loaded, bytes);
}

TEST_F(EditFileTest, AMissingFileIsOfferedForCreationAndCreatedOnlyBySaving)
{
    const std::string file = (root / "nuovo.dat").string();
    box.Answers = {2};  // "  &No  "
    Edit(file, kDataFiles);
    EXPECT_EQ(editor.Opens, 0);
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Title, "TORVAN: Modifica File");
    EXPECT_EQ(box.Calls[0].Msg, "FILE Dati " + file + " NON Esistente: lo Creo?");
    EXPECT_EQ(box.Calls[0].CmdCap, (std::vector<std::string>{"  &Si  ", "  &No  "}));

    box.Answers = {1};  // "  &Si  "
    Edit(file, kDataFiles);
    EXPECT_TRUE(editor.Shown);
    EXPECT_EQ(editor.Loaded, "");
    EXPECT_EQ(editor.Sess.Area, EdiArea::TextBox);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(EditFileTest, AFileThatCannotBeReadIsNamedAndOpensNothing)
{
    const std::string locked = MakeFile("chiuso.dat", "segreto\r\n");
    fs::permissions(locked, fs::perms::none);
    const std::string fifo = (root / "fifo.dat").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* Name;
        std::string File;
    } cases[] = {
        {"folder", root.string()},
        {"FIFO", fifo},
        {"device", "/dev/null"},
        {"no permission", locked},
    };
    for (const auto& c : cases) {
        if (c.File == locked && std::ifstream(locked).good())
            continue;  // the superuser reads it all the same
        box.Calls.clear();
        state.ErrFlag = kErrOk;
        Edit(c.File, kDataFiles);
        EXPECT_NE(state.ErrFlag, kErrOk) << c.Name;
        EXPECT_EQ(editor.Opens, 0) << c.Name;
        ASSERT_EQ(box.Calls.size(), 1u) << c.Name;
        EXPECT_EQ(box.Calls[0].Msg, "FILE Dati " + c.File + " NON Leggibile!") << c.Name;
        EXPECT_EQ(box.Calls[0].Title, "TORVAN: Modifica File Dati") << c.Name;
        EXPECT_EQ(box.Calls[0].Caller, &mainWindow) << c.Name;
        EXPECT_EQ(box.Calls[0].CmdCap, std::vector<std::string>{"&Continua"}) << c.Name;
    }
}

TEST_F(EditFileTest, UnsavedEditsAreGivenUpOnlyWhenTheUserSaysSo)
{
    const std::string first = MakeFile("a.dat", "uno\r\n");
    const std::string second = MakeFile("b.dat", "due\r\n");
    Edit(first, kDataFiles);
    editor.Type(U"uno cambiato\n");

    box.Answers.clear();  // the question closed: editing goes on
    Edit(second, kDataFiles);
    EXPECT_EQ(editor.Sess.File, first);
    EXPECT_EQ(editor.Typed, U"uno cambiato\n");
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Caller, &editor);
    EXPECT_EQ(box.Calls[0].CmdCap, (std::vector<std::string>{"&Continua Modifica", "&Abbandona Modifiche"}));

    box.Answers = {2};
    Edit(second, kDataFiles);
    EXPECT_EQ(editor.Sess.File, second);
    EXPECT_EQ(editor.Loaded, "due\n");

    // An unchanged text is simply replaced.
    Edit(first, kDataFiles);
    EXPECT_EQ(editor.Sess.File, first);
    EXPECT_EQ(box.Calls.size(), 2u);
}

}  // namespace
