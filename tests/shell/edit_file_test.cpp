/*
 * Tests EditFile and the three menu commands that choose a file and open it in the editor.
 * EditFile refuses anything that is not a regular, readable file, and also a file over
 * kEditorMaxBytes or with a line over kEditorMaxLineBytes, naming the reason in a one-button box.
 * Above 40000 bytes it asks first, then loads into the plain-text area instead of the text box. A
 * missing file is offered for creation without being written, and unsaved edits are kept unless
 * the user gives them up. Fakes stand in for every window and service, and NoLauncher refuses
 * every program start.
 */
#include "shell/edit_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The user and group id the forked child takes when the test runs as root.
constexpr uid_t kNobody = 65534;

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
    // Opens file as a data file; false when the opening waited. An opening
    // that waits for a FIFO's writer is given one after a while, so that the
    // fault fails the test instead of hanging it.
    bool EditsWithoutWaiting(const std::string& file)
    {
        // Runs the editing on another thread so that a blocking open can be noticed and released.
        auto editing = std::async(std::launch::async, [&] { Edit(file, kDataFiles); });
        if (editing.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
            return true;
        // Opening the FIFO for writing, without blocking, lets the reader's pending open return.
        const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        editing.wait();
        if (writer >= 0)
            ::close(writer);
        return false;
    }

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
    // One file serves all three kinds, so the kind must come from the command, not from the
    // extension.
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
        // The caption is the dialog title, a space and the path.
        EXPECT_EQ(editor.Caption, std::string(c.Title) + " " + file);
        EXPECT_EQ(state.EdiFile, file);
    }
    // Editing never replaces the current data, function or graph file.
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
    // 40-byte lines cut to exactly 40000 bytes, the most the text box takes without asking.
    while (bytes.size() < 40000)
        bytes += line + "\r\n";
    bytes.resize(40000);
    Edit(MakeFile("limit.dat", bytes), kDataFiles);
    EXPECT_TRUE(box.Calls.empty());
    EXPECT_EQ(editor.Sess.Area, EdiArea::TextBox);
    // The expected load is what LoadAreaText makes of the bytes for that area.
    EXPECT_EQ(editor.Loaded, LoadAreaText(EdiArea::TextBox, bytes));
}

TEST_F(EditFileTest, ALargerFileAsksFirst)
{
    // 40001 bytes: 400 lines of 100 bytes and one byte without a line end.
    std::string bytes;
    while (bytes.size() < 40000)
        bytes += std::string(99, 'y') + "\n";
    bytes += 'y';
    const std::string file = MakeFile("large.gra", bytes);
    box.Answers = {1};  // "&Rinuncia"
    Edit(file, kGraphFiles);
    EXPECT_EQ(editor.Opens, 0);
    ASSERT_EQ(box.Calls.size(), 1u);
    const MsgCall& call = box.Calls[0];
    EXPECT_EQ(call.Caller, &mainWindow);
    EXPECT_EQ(call.Title, "TORVAN: Modifica File Grafico");
    EXPECT_EQ(call.IconNumber, kIconQuestion);
    // Here &Rinuncia comes first, unlike the read question in ChooseFile, where &Continua does.
    EXPECT_EQ(call.CmdCap, (std::vector<std::string>{"&Rinuncia", "&Continua"}));
    EXPECT_EQ(call.Msg, "Il File Grafico: " + file + " contiene piu` di 40000 caratteri!\r"
                        "Continuando la Modifica File sara` utilizzato un insieme di caratteri diverso da "
                        "quello selezionato.");

    box.Answers.clear();  // closing the question gives up like "&Rinuncia"
    Edit(file, kGraphFiles);
    EXPECT_EQ(editor.Opens, 0);

    box.Answers = {2};  // "&Continua"
    Edit(file, kGraphFiles);
    // Continuing loads the bytes unchanged into the plain-text area.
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

TEST_F(EditFileTest, AFileThatIsNotEditedIsNamedWithItsReasonAndOpensNothing)
{
    const std::string fifo = (root / "fifo.dat").string();
    // Opening a FIFO for reading blocks until there is a writer; EditsWithoutWaiting catches that.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = MakeFile("grande.dat", "");
    // Extends the empty file with zero bytes to one byte over the limit.
    fs::resize_file(large, kEditorMaxBytes + 1);
    const std::string wide = MakeFile("larga.dat", "x\r\n" + std::string(kEditorMaxLineBytes + 1, 'y') + "\r\n");
    const struct {
        const char* Name;
        std::string File;
        std::string Reason;
    } cases[] = {
        {"folder", root.string(), " NON e` un File Regolare!"},
        {"FIFO", fifo, " NON e` un File Regolare!"},
        {"device", "/dev/null", " NON e` un File Regolare!"},
        {"over 16 MiB", large, " Troppo Grande per l'Editor (oltre 16 MB)!"},
        {"a line over 32767 bytes", wide, ": la Riga 2 e` Troppo Lunga per l'Editor (oltre 32767 caratteri)!"},
    };
    for (const auto& c : cases) {
        box.Calls.clear();
        // Reset for each case, so that every refusal must set ErrFlag itself.
        state.ErrFlag = kErrOk;
        EXPECT_TRUE(EditsWithoutWaiting(c.File)) << c.Name;
        EXPECT_NE(state.ErrFlag, kErrOk) << c.Name;
        EXPECT_EQ(editor.Opens, 0) << c.Name;
        // Refused before the question about files over 40000 bytes.
        ASSERT_EQ(box.Calls.size(), 1u) << c.Name;
        EXPECT_EQ(box.Calls[0].Msg, "FILE Dati " + c.File + c.Reason) << c.Name;
        EXPECT_EQ(box.Calls[0].Title, "TORVAN: Modifica File Dati") << c.Name;
        EXPECT_EQ(box.Calls[0].Caller, &mainWindow) << c.Name;
        EXPECT_EQ(box.Calls[0].CmdCap, std::vector<std::string>{"&Continua"}) << c.Name;
    }
}

// The superuser may read every file, so the refusal is seen by a child
// process that runs as another user.
TEST_F(EditFileTest, AFileTheUserMayNotReadIsNamedAsSuch)
{
    const std::string locked = MakeFile("chiuso.dat", "segreto\r\n");
    // With no permission bits at all, only the superuser can still read the file.
    fs::permissions(locked, fs::perms::none);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // ::_exit skips the child's destructors and TearDown, so only the parent removes the
    // directory.
    if (child == 0) {
        // Exit code 2 tells the parent that the switch to another user failed, and the test is
        // then skipped.
        if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(2);
        Edit(locked, kDataFiles);
        // The child cannot report through EXPECT, so its checks are folded into its exit status;
        // ErrFlag carries the errno EACCES.
        const bool told = box.Calls.size() == 1 && editor.Opens == 0 && state.ErrFlag == EACCES &&
                          box.Calls[0].Msg == "FILE Dati " + locked + " NON Leggibile: Permesso di Lettura Negato!";
        ::_exit(told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "the child could not become another user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(EditFileTest, TheLargestFileOpensAndOneByteMoreIsRefused)
{
    std::string bytes;
    bytes.reserve(kEditorMaxBytes + 1);
    // Adds 7-byte lines while a whole one still fits, then 4s up to exactly kEditorMaxBytes.
    while (bytes.size() + 8 <= kEditorMaxBytes)
        bytes += "1 2 3\r\n";
    bytes.append(kEditorMaxBytes - bytes.size(), '4');
    const std::string file = MakeFile("limite.dat", bytes);
    // The file is over 40000 bytes, so the question is asked, and 2 continues.
    box.Answers = {2};  // "&Continua"
    Edit(file, kDataFiles);
    EXPECT_EQ(editor.Opens, 1);
    EXPECT_EQ(editor.Loaded, LoadAreaText(EdiArea::PlainText, bytes));

    editor.Close();
    // One more byte puts the file over the limit.
    std::ofstream(file, std::ios::binary | std::ios::app) << '4';
    box.Calls.clear();
    box.Answers = {2};
    Edit(file, kDataFiles);
    // Still 1: the refused file opened nothing new.
    EXPECT_EQ(editor.Opens, 1);
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Msg, "FILE Dati " + file + " Troppo Grande per l'Editor (oltre 16 MB)!");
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
    // The question about unsaved edits is shown over the editor, not over the main window.
    EXPECT_EQ(box.Calls[0].Caller, &editor);
    EXPECT_EQ(box.Calls[0].CmdCap, (std::vector<std::string>{"&Continua Modifica", "&Abbandona Modifiche"}));

    // Answer 2, &Abbandona Modifiche, drops the edits and loads the second file.
    box.Answers = {2};
    Edit(second, kDataFiles);
    EXPECT_EQ(editor.Sess.File, second);
    // The text box holds line ends as \n, so "due\r\n" loads as "due\n".
    EXPECT_EQ(editor.Loaded, "due\n");

    // An unchanged text is simply replaced.
    Edit(first, kDataFiles);
    EXPECT_EQ(editor.Sess.File, first);
    // No new question: box.Calls still counts only the two asked before.
    EXPECT_EQ(box.Calls.size(), 2u);
}

}  // namespace
